"""Catalog build time against the column count: index_csv and index_records over generated tables
of 1,000, 4,000, 16,000 and 100,000 columns and 2 rows (or the counts given). Columns cycle
through names of things, numbers, cities and short codes. The build time should grow in
proportion to the column count.

Each build runs in a child process, stopped after --timeout seconds (default 120), and prints the
best of --repeat runs (default 3) in seconds.
Run: PYTHONPATH=<build>/bindings/python python bench/catalog_columns_bench.py [COLUMNS ...]
     [--rows N] [--repeat N] [--timeout S]"""
import argparse
import csv
import os
import subprocess
import sys
import tempfile

# Plain column names, so no two columns are partners by name (every name column with every code
# column is a partner pair by rule, and each pair reads its two columns' rows).
KINDS = [
    lambda r, c: f"Name {r} {c}",
    lambda r, c: str(r * 7 + c),
    lambda r, c: f"city{c % 97}",
    lambda r, c: f"x{r}",
]


def table(columns, rows):
    names = [f"col_{c}" for c in range(columns)]
    cells = [[KINDS[c % len(KINDS)](r, c) for c in range(columns)] for r in range(rows)]
    return names, cells


CHILD = """
import csv, json, sys, time, korrimel
mode, path, repeat = sys.argv[1], sys.argv[2], int(sys.argv[3])
best = None
for _ in range(repeat):
    if mode == "csv":
        start = time.perf_counter()
        korrimel.index_csv(path)
    else:
        with open(path, newline="") as f:
            rows = list(csv.reader(f))
        records = [dict(zip(rows[0], row)) for row in rows[1:]]
        start = time.perf_counter()
        korrimel.index_records(records)
    elapsed = time.perf_counter() - start
    best = elapsed if best is None else min(best, elapsed)
print(best)
"""


def timed(mode, path, repeat, timeout):
    try:
        done = subprocess.run([sys.executable, "-c", CHILD, mode, path, str(repeat)], env=os.environ,
                              capture_output=True, text=True, timeout=timeout, check=True)
    except subprocess.TimeoutExpired:
        return f"> {timeout} s"
    return f"{float(done.stdout):.3f}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("columns", nargs="*", type=int, default=[1000, 4000, 16000, 100000])
    parser.add_argument("--rows", type=int, default=2)
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--timeout", type=float, default=120)
    args = parser.parse_args()
    print(f"{'columns':>8} {'rows':>5} {'index_csv s':>12} {'index_records s':>16}")
    with tempfile.TemporaryDirectory() as work:
        for columns in args.columns:
            names, cells = table(columns, args.rows)
            path = os.path.join(work, f"wide_{columns}.csv")
            with open(path, "w", newline="") as f:
                writer = csv.writer(f)
                writer.writerow(names)
                writer.writerows(cells)
            csv_time = timed("csv", path, args.repeat, args.timeout)
            records_time = timed("records", path, args.repeat, args.timeout)
            print(f"{columns:>8} {args.rows:>5} {csv_time:>12} {records_time:>16}", flush=True)


if __name__ == "__main__":
    main()
