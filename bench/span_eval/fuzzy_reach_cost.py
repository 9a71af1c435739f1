"""What the span search's fuzzy reach costs (the catalog-wide table of which fields a span's words can
meet, resolve/fuzzy_field_reach.h): it is made at the first resolve_anywhere call on a catalog, so
that call's extra CPU time and the resident memory it leaves behind are its cost.

The catalogs: index_records over --values distinct names in two columns (half each): made-up
people's names ("Marta Quill-Vance") and made-up company names ("Velora Harbor Logistics"), drawn
from word pools with a seeded generator. Printed per size: the catalog's build time, the first
call's CPU less the second call's on the same short text, and the growth of the process's resident
memory over the first call. The first call also makes what every field builds at its first
resolution (its variant keys), so the reach's own cost is the difference between two builds' figures.

Run:
  PYTHONPATH=build/release/bindings/python bench/.venv/bin/python bench/span_eval/fuzzy_reach_cost.py
      [--values 1000,100000,1000000]"""
import argparse
import os
import random
import time

SYLLABLES = ["ka", "ve", "lo", "ra", "mi", "to", "sen", "dor", "bri", "qu", "il", "an", "thr", "el", "os",
             "un", "gar", "fen", "wick", "ston", "mar", "tel", "ny", "vo", "ash", "by", "der", "lin"]
KINDS = ["Logistics", "Holdings", "Partners", "Foods", "Labs", "Systems", "Traders", "Works", "Group", "Supply"]


def word(rng):
    return "".join(rng.choice(SYLLABLES) for _ in range(rng.randint(2, 3))).capitalize()


def names(count, rng):
    people, companies = set(), set()
    while len(people) < count // 2:
        people.add(f"{word(rng)} {word(rng)}")
    while len(companies) < count - count // 2:
        companies.add(f"{word(rng)} {word(rng)} {rng.choice(KINDS)}")
    return sorted(people), sorted(companies)


def resident_kib():
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--values", default="1000,100000,1000000")
    args = parser.parse_args()
    os.environ["KORRIMEL_NUM_THREADS"] = "1"
    import korrimel

    text = "please send the signed contract to Marta at the harbor office before friday"
    print(f"{'values':>9}{'indexed':>9}{'build s':>9}{'first call ms':>15}{'second call ms':>16}"
          f"{'first less second ms':>22}{'MiB':>7}")
    for count in [int(v) for v in args.values.split(",")]:
        people, companies = names(count, random.Random(count))
        records = [{"person": p, "company": c} for p, c in zip(people, companies)]
        start = time.perf_counter()
        catalog = korrimel.index_records(records)
        built = time.perf_counter() - start
        before = resident_kib()
        start = time.process_time()
        catalog.resolve_anywhere(text)
        first = time.process_time() - start
        grown = resident_kib() - before
        start = time.process_time()
        catalog.resolve_anywhere(text)
        second = time.process_time() - start
        print(f"{count:>9}{catalog.indexed_value_count():>9}{built:>9.1f}{1000 * first:>15.1f}"
              f"{1000 * second:>16.1f}{1000 * (first - second):>22.1f}{grown / 1024:>7.1f}", flush=True)
        del catalog


if __name__ == "__main__":
    main()
