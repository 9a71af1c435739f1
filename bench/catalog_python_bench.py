"""DatasetCatalog resolution from Python, side by side with what a user would otherwise write with
RapidFuzz, in one run. The catalog is the one users meet: index_records over 20,000 rows of 10 name
columns with 5,000 distinct multi-word names each (catalog_names.txt; each name on 4 rows).

  resolve        p50/p95 of exact hits and of one-letter typos of values drawn from every column,
                 against process.extractOne(q, all 50,000 values, scorer=fuzz.WRatio); the share of
                 queries whose first answer is the intended value, for both
  resolve_many   of 1,000 texts (half typos) against a Python loop of resolve; the same for an
                 EntityResolver over all the values
  anywhere       resolve_anywhere on 20-word sentences naming one value among ordinary words (half
                 with a one-letter typo in the value), against a plain RapidFuzz span matcher: every
                 span of up to 6 words through process.extractOne(span, all values,
                 scorer=fuzz.ratio, score_cutoff=90); with the sentences whose value each found
  summary, to_dict and to_dict(include_values=True) p50

The ratios printed are "times faster than the comparator" (above 1 means korrimel is faster).
KORRIMEL_NUM_THREADS is passed through untouched; run under `taskset -c 0,1` for a 2-core figure.
--companies runs the same measurements on the older shape instead (catalog_object_bench.py's
100,000-row table of 5 resolver fields, built with index_sqlite). --split adds the time split of
resolve between the catalog library, the binding and the interpreter, under `perf record`.

Run (`make bench-python` builds the module, makes bench/.venv with rapidfuzz and symspellpy from
PyPI, and runs this and resolver_bench.py; the module is found through PYTHONPATH, not installed):
  PYTHONPATH=build/bench/bindings/python bench/.venv/bin/python bench/catalog_python_bench.py
      [--queries N] [--sentences N] [--companies] [--split]"""
import argparse
import os
import random
import sqlite3
import subprocess
import sys
import tempfile
import time

import korrimel
import rapidfuzz
from rapidfuzz import fuzz, process

from catalog_names import catalog_columns, catalog_records, filler_words, typo

MANY = 1000
SENTENCE_WORDS = 20
SPAN_WORDS = 6


def per_call(fn, args):
    """Seconds of each call, sorted."""
    samples = []
    for a in args:
        start = time.perf_counter()
        fn(a)
        samples.append(time.perf_counter() - start)
    return sorted(samples)


def p(samples, q):
    return samples[min(len(samples) - 1, int(len(samples) * q))]


def timed(fn):
    start = time.perf_counter()
    result = fn()
    return result, time.perf_counter() - start


def records_catalog():
    """The 10 x 5,000 records catalog and its values by column."""
    columns = catalog_columns()
    records = catalog_records(columns)
    catalog, seconds = timed(lambda: korrimel.index_records(records))
    return catalog, [values for _, values in columns], f"index_records {len(records)} rows: {seconds:.2f} s"


def companies_catalog(work):
    """The older shape: one 100,000-row table built with index_sqlite, and its text columns' values."""
    from catalog_object_bench import COLUMNS, generate_rows
    rows = generate_rows(100_000, random.Random(7))
    path = os.path.join(work, "companies.db")
    db = sqlite3.connect(path)
    db.execute(f"CREATE TABLE companies ({', '.join(COLUMNS[:-1])}, amount REAL)")
    db.executemany("INSERT INTO companies VALUES (?, ?, ?, ?, ?, ?)", rows)
    db.commit()
    db.close()
    catalog, seconds = timed(lambda: korrimel.index_sqlite(path))
    columns = [sorted({row[c] for row in rows}) for c in range(len(COLUMNS) - 1)]
    return catalog, columns, f"index_sqlite {len(rows)} rows: {seconds:.2f} s"


def sentence(value, fillers, rng):
    """SENTENCE_WORDS words: ordinary words with `value` at a random place."""
    value_words = value.split()
    words = [rng.choice(fillers) for _ in range(SENTENCE_WORDS - len(value_words))]
    at = rng.randrange(len(words) + 1)
    return " ".join(words[:at] + value_words + words[at:])


def span_matcher(text, choices):
    """Every span of up to SPAN_WORDS words with a value of ratio >= 90: the values found."""
    words = text.split()
    found = set()
    for start in range(len(words)):
        for end in range(start + 1, min(len(words), start + SPAN_WORDS) + 1):
            hit = process.extractOne(" ".join(words[start:end]), choices, scorer=fuzz.ratio, score_cutoff=90)
            if hit:
                found.add(hit[0])
    return found


def top_value(candidates):
    return candidates[0]["value"] if candidates else None


def line(name, ours, theirs, comparator, hits=None):
    """One side-by-side line: p50 and p95 of both in ms, and how many times faster korrimel is."""
    text = (f"{name:<16} korrimel p50 {p(ours, .5) * 1e3:8.2f} p95 {p(ours, .95) * 1e3:8.2f} ms | "
            f"{comparator} p50 {p(theirs, .5) * 1e3:8.2f} p95 {p(theirs, .95) * 1e3:8.2f} ms | "
            f"{p(theirs, .5) / p(ours, .5):6.2f}x")
    print(text + (f"  ({hits})" if hits else ""))


def compare_resolve(catalog, choices, queries, intended, name):
    ours = per_call(catalog.resolve, queries)
    theirs = per_call(lambda q: process.extractOne(q, choices, scorer=fuzz.WRatio), queries)
    our_hits = sum(top_value(catalog.resolve(q)) == v for q, v in zip(queries, intended))
    their_hits = sum(process.extractOne(q, choices, scorer=fuzz.WRatio)[0] == v for q, v in zip(queries, intended))
    line(name, ours, theirs, "extractOne(WRatio)",
         f"first answer intended: korrimel {our_hits}/{len(queries)}, RapidFuzz {their_hits}/{len(queries)}")


def compare_many(name, resolve, resolve_many, texts):
    loop_answers, loop = timed(lambda: [resolve(t) for t in texts])
    many_answers, many = timed(lambda: resolve_many(texts))
    print(f"{name:<30} {many * 1e3:9.1f} ms | loop of resolve {loop * 1e3:9.1f} ms | {loop / many:5.2f}x"
          f"  (same answers: {'yes' if many_answers == loop_answers else 'NO'})")


def compare_anywhere(catalog, choices, sentences, intended):
    ours, theirs, our_found, their_found, our_count, their_count = [], [], 0, 0, 0, 0
    for text, value in zip(sentences, intended):
        candidates, seconds = timed(lambda: catalog.resolve_anywhere(text))
        ours.append(seconds)
        values = {c["value"] for c in candidates}
        our_found += value in values
        our_count += len(values)
        found, seconds = timed(lambda: span_matcher(text, choices))
        theirs.append(seconds)
        their_found += value in found
        their_count += len(found)
    n = len(sentences)
    line("resolve_anywhere", sorted(ours), sorted(theirs), "span matcher",
         f"value found in: korrimel {our_found}/{n}, RapidFuzz {their_found}/{n}; values reported per "
         f"sentence: {our_count / n:.1f} and {their_count / n:.1f}")


def split_under_perf(snapshot, exact, fuzzy):
    """Self-time shares of the resolve loops: the catalog library and the allocator (resolution),
    the binding's own code (argument checks and candidate dicts), and the interpreter (its object
    allocations for the dicts, and the loop itself)."""
    script = (
        "import korrimel\n"
        f"c = korrimel.DatasetCatalog.load({snapshot!r})\n"
        f"exact, fuzzy = {exact!r}, {fuzzy!r}\n"
        "for _ in range(2):\n"
        "    for q in exact: c.resolve(q)\n"
        "    for q in fuzzy: c.resolve(q)\n"
    )
    data = os.path.join(os.path.dirname(snapshot), "perf.data")
    subprocess.run(["perf", "record", "-q", "-o", data, sys.executable, "-c", script], check=True,
                   env=os.environ, capture_output=True)
    report = subprocess.run(["perf", "report", "-i", data, "--no-children", "--sort", "dso,sym", "--stdio",
                             "-q", "-g", "none"], check=True, capture_output=True, text=True).stdout
    shares = {"resolution": 0.0, "binding": 0.0, "interpreter": 0.0}
    for text in report.splitlines():
        parts = text.split(None, 3)
        if len(parts) < 4 or not parts[0].endswith("%"):
            continue
        share, dso, symbol = float(parts[0][:-1]), parts[1], parts[3]
        if "korrimel" in dso and "korrimel::python" in symbol:
            shares["binding"] += share
        elif "python" in dso and "korrimel" not in dso:
            shares["interpreter"] += share
        else:
            shares["resolution"] += share
    return shares


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--queries", type=int, default=300, help="exact hits, and as many typos")
    parser.add_argument("--sentences", type=int, default=60, help="sentences for resolve_anywhere")
    parser.add_argument("--companies", action="store_true", help="the older 5-field shape instead")
    parser.add_argument("--split", action="store_true", help="perf split of resolve's time")
    args = parser.parse_args()
    rng = random.Random(11)
    with tempfile.TemporaryDirectory() as work:
        catalog, columns, built = companies_catalog(work) if args.companies else records_catalog()
        choices = [v for values in columns for v in values]
        fillers = filler_words()
        print(f"{catalog.resolver_field_count()} resolver fields, {catalog.persisted_value_count()} persisted "
              f"values, {len(choices)} values for RapidFuzz {rapidfuzz.__version__}; {built}; "
              f"{len(os.sched_getaffinity(0))} cores usable, "
              f"KORRIMEL_NUM_THREADS={os.environ.get('KORRIMEL_NUM_THREADS', '(unset)')}")

        def draw(count, misspelled):
            intended = [rng.choice(rng.choice(columns)) for _ in range(count)]
            return [typo(v, rng) if misspelled else v for v in intended], intended

        exact, exact_intended = draw(args.queries, False)
        fuzzy, fuzzy_intended = draw(args.queries, True)
        for values in columns:  # build every field's lazily built indexes before timing
            catalog.resolve(typo(values[0], rng))
        compare_resolve(catalog, choices, exact, exact_intended, "resolve exact")
        compare_resolve(catalog, choices, fuzzy, fuzzy_intended, "resolve typo")

        texts = [*draw(MANY // 2, False)[0], *draw(MANY // 2, True)[0]]
        rng.shuffle(texts)
        compare_many("DatasetCatalog.resolve_many", catalog.resolve, catalog.resolve_many, texts)
        resolver = korrimel.EntityResolver(sorted(set(choices)))
        resolver.resolve(texts[0])  # builds the variant index
        compare_many("EntityResolver.resolve_many", resolver.resolve, resolver.resolve_many, texts)

        named = [rng.choice(rng.choice(columns)) for _ in range(args.sentences)]
        sentences = [sentence(typo(v, rng) if i % 2 else v, fillers, rng) for i, v in enumerate(named)]
        compare_anywhere(catalog, choices, sentences, named)

        for name, fn in [("summary", catalog.summary), ("to_dict", catalog.to_dict),
                         ("to_dict(values)", lambda: catalog.to_dict(True))]:
            samples = per_call(lambda _: fn(), range(50))
            print(f"{name:<16} p50 {p(samples, .5) * 1e3:8.2f} ms")
        if args.split:
            snapshot = os.path.join(work, "catalog.bin")
            catalog.save(snapshot)
            shares = split_under_perf(snapshot, exact[:200], fuzzy[:100])
            print(f"perf self time of resolve: resolution {shares['resolution']:.1f}%, binding code "
                  f"{shares['binding']:.1f}%, interpreter (dict objects and the loop) {shares['interpreter']:.1f}%")


if __name__ == "__main__":
    main()
