"""DatasetCatalog resolution and dict views from Python, over the catalog of
catalog_object_bench.py (one generated table, 100,000 rows by default) built with index_sqlite:
resolve of exact hits and of misspellings (top_n=5, over all fields), resolve_many of 1,000 exact
hits, then summary(), to_dict() and to_dict(include_values=True). Prints p50 and p99 per call.

With --split the resolve loops run again under `perf record` and the time is divided between the
catalog library (resolution) and the binding and interpreter (candidate dicts), from self time.
Run: PYTHONPATH=<build>/bindings/python python bench/catalog_python_bench.py [ROWS] [--split]"""
import os
import random
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

import korrimel
from catalog_object_bench import COLUMNS, generate_rows

CALLS = 1000


def typo(text, rng):
    chars = list(text)
    at = rng.randrange(1, len(chars) - 1)
    chars[at] = rng.choice("aeiouxz") if chars[at] != " " else chars[at]
    del chars[rng.randrange(1, len(chars) - 1)]
    return "".join(chars)


def per_call(fn, args):
    """p50 and p99 of one call each, in microseconds."""
    samples = []
    for a in args:
        start = time.perf_counter_ns()
        fn(a)
        samples.append((time.perf_counter_ns() - start) / 1000)
    samples.sort()
    return samples[len(samples) // 2], samples[int(len(samples) * 0.99)]


def workload(catalog, rows, rng):
    names = sorted({row[0] for row in rows})
    exact = [rng.choice(names) for _ in range(CALLS)]
    fuzzy = [typo(rng.choice(names), rng) for _ in range(CALLS // 4)]
    return exact, fuzzy


def build(rows, work):
    db_path = os.path.join(work, "companies.db")
    db = sqlite3.connect(db_path)
    db.execute(f"CREATE TABLE companies ({', '.join(COLUMNS[:-1])}, amount REAL)")
    db.executemany("INSERT INTO companies VALUES (?, ?, ?, ?, ?, ?)", rows)
    db.commit()
    db.close()
    return korrimel.index_sqlite(db_path)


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
    for line in report.splitlines():
        parts = line.split(None, 3)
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
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    rows_wanted = int(args[0]) if args else 100_000
    rng = random.Random(11)
    rows = generate_rows(rows_wanted, random.Random(7))
    with tempfile.TemporaryDirectory() as work:
        catalog = build(rows, work)
        exact, fuzzy = workload(catalog, rows, rng)
        print(f"{rows_wanted} rows, {catalog.resolver_field_count()} resolver fields, "
              f"{catalog.persisted_value_count()} persisted values")
        for q in exact[:50] + fuzzy[:20]:
            catalog.resolve(q)  # warm the lazily built indexes
        hits = sum(bool(catalog.resolve(q, top_n=1)) for q in exact[:200])
        p50, p99 = per_call(catalog.resolve, exact)
        print(f"resolve exact        p50 {p50:9.1f} us  p99 {p99:9.1f} us  (target <= 60 us; {hits}/200 hit)")
        p50, p99 = per_call(catalog.resolve, fuzzy)
        print(f"resolve misspelled   p50 {p50:9.1f} us  p99 {p99:9.1f} us  (target p50 <= 3500 us)")
        p50, p99 = per_call(catalog.resolve_response, exact)
        print(f"resolve_response     p50 {p50:9.1f} us  p99 {p99:9.1f} us")
        batches = [exact[i:i + 1000] for i in range(0, len(exact), 1000)]
        p50, _ = per_call(catalog.resolve_many, batches * 3)
        print(f"resolve_many x1000   p50 {p50 / 1000:9.2f} ms  (target <= 50 ms)")
        for name, fn in [("summary", catalog.summary), ("to_dict", catalog.to_dict),
                         ("to_dict(values)", lambda: catalog.to_dict(True))]:
            p50, p99 = per_call(lambda _: fn(), range(200))
            print(f"{name:<20} p50 {p50 / 1000:9.3f} ms  p99 {p99 / 1000:9.3f} ms  (target <= 5 ms)")
        if "--split" in sys.argv:
            snapshot = os.path.join(work, "catalog.bin")
            catalog.save(snapshot)
            shares = split_under_perf(snapshot, exact[:500], fuzzy[:100])
            print(f"perf self time of resolve: resolution {shares['resolution']:.1f}%, binding code "
                  f"{shares['binding']:.1f}%, interpreter (dict objects and the loop) {shares['interpreter']:.1f}%")


if __name__ == "__main__":
    main()
