"""DatasetCatalog.estimated_memory_bytes against the resident memory a loaded catalog adds, for wide
catalogs (one table of many empty columns; many small tables) and a narrow one (few columns, many
rows, resolver fields). Each catalog is built once and saved; a fresh interpreter then loads the
snapshot and reports how much its resident size grew once the file's bytes are gone.
Run: PYTHONPATH=<build>/bindings/python python bench/catalog_memory_bench.py [SCALE]
(SCALE, default 1.0, multiplies the column, table and row counts.)"""
import csv
import os
import random
import sqlite3
import subprocess
import sys
import tempfile

import korrimel

GROWTH_SCRIPT = """
import ctypes, gc, sys, korrimel
libc = ctypes.CDLL("libc.so.6")
def rss():
    gc.collect()
    libc.malloc_trim(0)  # freed pages of the snapshot bytes and of loading go back first
    for line in open('/proc/self/status'):
        if line.startswith('VmRSS:'):
            return int(line.split()[1]) * 1024
before = rss()
catalog = korrimel.DatasetCatalog.load(sys.argv[1])
print(rss() - before, catalog.estimated_memory_bytes())
"""


def resident_growth(snapshot_path):
    """(RSS growth, estimate) of a fresh interpreter loading the snapshot, in bytes."""
    out = subprocess.run([sys.executable, "-c", GROWTH_SCRIPT, snapshot_path], check=True,
                         capture_output=True, text=True, env=os.environ)
    growth, estimate = out.stdout.split()
    return int(growth), int(estimate)


def wide_csv(work, columns):
    path = os.path.join(work, "wide.csv")
    with open(path, "w", newline="") as f:
        writer = csv.writer(f)
        writer.writerow([f"column_name_{i}" for i in range(columns)])
        writer.writerow([""] * columns)
    return korrimel.index_csv(path)


def many_tables(work, tables, columns):
    path = os.path.join(work, "tables.db")
    db = sqlite3.connect(path)
    for t in range(tables):
        names = ", ".join(f"field_{c} TEXT" for c in range(columns))
        db.execute(f"CREATE TABLE table_{t} ({names})")
    db.commit()
    db.close()
    return korrimel.index_sqlite(path)


def narrow(rows):
    rng = random.Random(5)
    syllables = ["ka", "lo", "mer", "vin", "sa", "tor", "de", "bri", "ul", "fen", "ga", "ro"]
    def word():
        return "".join(rng.choice(syllables) for _ in range(rng.randint(2, 4))).capitalize()
    companies = [f"{word()} {word()} Ltd" for _ in range(3000)]
    people = [f"{word()} {word()}" for _ in range(3000)]
    records = [{"company": rng.choice(companies), "contact": rng.choice(people),
                "code": f"K{rng.randint(1000, 9999)}", "amount": str(rng.randint(1, 500))}
               for _ in range(rows)]
    return korrimel.index_records(records, table_name="orders")


def main():
    scale = float(sys.argv[1]) if len(sys.argv) > 1 else 1.0
    shapes = [
        (f"1 table x {int(100_000 * scale)} empty columns", lambda w: wide_csv(w, int(100_000 * scale))),
        (f"{int(10_000 * scale)} tables x 10 columns", lambda w: many_tables(w, int(10_000 * scale), 10)),
        (f"1 table x 4 columns x {int(50_000 * scale)} rows", lambda w: narrow(int(50_000 * scale))),
    ]
    print(f"{'catalog':<36} {'RSS growth':>12} {'estimate':>12} {'ratio':>6}")
    for name, build in shapes:
        with tempfile.TemporaryDirectory() as work:
            snapshot = os.path.join(work, "catalog.bin")
            build(work).save(snapshot)
            growth, estimate = resident_growth(snapshot)
        ratio = growth / estimate if estimate else float("inf")
        print(f"{name:<36} {growth / 2**20:9.1f} MiB {estimate / 2**20:9.1f} MiB {ratio:6.2f}")


if __name__ == "__main__":
    main()
