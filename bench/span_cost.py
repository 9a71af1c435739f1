"""What resolve_anywhere costs per word as the text grows: one catalog of 3,000 customers (company,
contact's first and last name, city, segment, tier), one worker thread, default arguments and
max_span_tokens=1, over texts of 250 to 8,000 words of request filler with a customer's company,
contact or city every few words. A cost that stays flat from row to row is linear in the words.
Each figure is the best of --repeat runs, in milliseconds per word.

Run: PYTHONPATH=<build>/bindings/python python bench/span_cost.py [--words N ...] [--repeat N]"""
import argparse
import os
import random
import sqlite3
import tempfile

os.environ["KORRIMEL_NUM_THREADS"] = "1"  # read when the module loads
import korrimel  # noqa: E402

import span_vocabulary as vocab  # noqa: E402
from call_priors_bench import best_of  # noqa: E402
from catalog_names import filler_words  # noqa: E402

CITIES = ["New York", "Chicago", "Houston", "Phoenix", "Denver", "Boston", "Austin", "Miami", "Seattle",
          "Portland", "Atlanta", "Dallas", "Tampa", "Omaha", "Boise", "Tucson"]


def customers(rng, count=3000):
    companies = set()
    while len(companies) < count:
        name = f"{rng.choice(vocab.COMPANY_HEADS)} {rng.choice(vocab.COMPANY_TRADES)} {rng.choice(vocab.COMPANY_SUFFIXES)}"
        companies.add(name.strip())
    return [(i + 1, company, rng.choice(vocab.FIRST_NAMES), rng.choice(vocab.LAST_NAMES), rng.choice(CITIES),
             rng.choice(vocab.SEGMENTS), rng.choice(vocab.TIERS)) for i, company in enumerate(sorted(companies))]


def text(rows, fillers, rng, words):
    out = []
    while len(out) < words:
        row = rng.choice(rows)
        out += [rng.choice(fillers) for _ in range(rng.randint(3, 9))]
        out += rng.choice([row[1].split(), [row[2], row[3]], row[4].split()])
    return " ".join(out[:words])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--words", type=int, nargs="*", default=[250, 2000, 8000])
    parser.add_argument("--repeat", type=int, default=2)
    args = parser.parse_args()
    rng = random.Random(9)
    rows = customers(rng)
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "customers.db")
        db = sqlite3.connect(path)
        db.execute("CREATE TABLE customers (id INTEGER PRIMARY KEY, company_name TEXT, first_name TEXT, "
                   "last_name TEXT, city TEXT, segment TEXT, tier TEXT)")
        db.executemany("INSERT INTO customers VALUES (?, ?, ?, ?, ?, ?, ?)", rows)
        db.commit()
        db.close()
        catalog = korrimel.index_sqlite(path)
    fillers = filler_words()
    print("words  default ms/word  max_span_tokens=1 ms/word")
    for words in args.words:
        sample = text(rows, fillers, random.Random(words), words)
        full = best_of(args.repeat, lambda: catalog.resolve_anywhere(sample))
        single = best_of(args.repeat, lambda: catalog.resolve_anywhere(sample, max_span_tokens=1))
        print(f"{words:5}  {full / words:15.3f}  {single / words:25.3f}", flush=True)


if __name__ == "__main__":
    main()
