"""DatasetCatalog from Python: index_sqlite, index_csv and index_records over one generated table
(100,000 rows by default: an entity name with 5,000 distinct values, a city, a person name, a code,
a status and a number), then to_bytes, from_bytes, save and load of the result, and the resident
memory a loaded catalog adds against its own estimate.
Run: PYTHONPATH=<build>/bindings/python python bench/catalog_object_bench.py [ROWS]"""
import csv
import os
import random
import sqlite3
import subprocess
import sys
import tempfile
import time

import korrimel

SYLLABLES = ["ka", "lo", "mer", "vin", "sa", "tor", "de", "bri", "ul", "fen", "ga", "ro", "nis",
             "pa", "qua", "zel", "ben", "cor", "dal", "mi", "str", "on", "wes", "ix"]
SUFFIXES = ["Inc", "LLC", "Ltd", "GmbH", "Corp", "PLC", "Co"]
CITIES = ["Paris", "London", "Berlin", "Madrid", "Rome", "Vienna", "Lisbon", "Dublin", "Prague",
          "Warsaw", "Oslo", "Helsinki", "Athens", "Brussels", "Amsterdam", "Zurich"]
GIVEN = ["Anna", "Ben", "Clara", "David", "Emma", "Felix", "Greta", "Hugo", "Ida", "Jonas", "Karl",
         "Lena", "Marta", "Nils", "Olga", "Paul"]
STATUSES = ["active", "inactive", "pending", "closed"]
COLUMNS = ["company", "city", "contact", "code", "status", "amount"]


def word(rng):
    return "".join(rng.choice(SYLLABLES) for _ in range(rng.randint(2, 4))).capitalize()


def generate_rows(n, rng):
    names = sorted({f"{word(rng)} {word(rng)} {rng.choice(SUFFIXES)}" for _ in range(5200)})[:5000]
    people = [f"{rng.choice(GIVEN)} {word(rng)}" for _ in range(2000)]
    return [
        (rng.choice(names), rng.choice(CITIES), rng.choice(people),
         f"{rng.choice('ABCDEFGH')}{rng.randint(100, 999)}", rng.choice(STATUSES),
         f"{rng.uniform(1, 10000):.2f}")
        for _ in range(n)
    ]


def timed(fn):
    start = time.perf_counter()
    result = fn()
    return result, time.perf_counter() - start


def resident_growth(snapshot_path):
    """RSS a fresh interpreter gains by loading the snapshot file, in bytes."""
    script = (
        "import gc, korrimel\n"
        "def rss():\n"
        "    for line in open('/proc/self/status'):\n"
        "        if line.startswith('VmRSS:'): return int(line.split()[1]) * 1024\n"
        "before = rss()\n"
        f"c = korrimel.DatasetCatalog.load({snapshot_path!r})\n"
        "gc.collect()\n"
        "print(rss() - before)\n"
    )
    out = subprocess.run([sys.executable, "-c", script], check=True, capture_output=True, text=True,
                         env=os.environ)
    return int(out.stdout)


def main():
    rows_wanted = int(sys.argv[1]) if len(sys.argv) > 1 else 100_000
    rows = generate_rows(rows_wanted, random.Random(7))
    with tempfile.TemporaryDirectory() as work:
        db_path = os.path.join(work, "companies.db")
        db = sqlite3.connect(db_path)
        db.execute(f"CREATE TABLE companies ({', '.join(COLUMNS[:-1])}, amount REAL)")
        db.executemany("INSERT INTO companies VALUES (?, ?, ?, ?, ?, ?)", rows)
        db.commit()
        db.close()
        csv_path = os.path.join(work, "companies.csv")
        with open(csv_path, "w", newline="") as f:
            writer = csv.writer(f)
            writer.writerow(COLUMNS)
            writer.writerows(rows)
        records = [dict(zip(COLUMNS, row)) for row in rows]

        print(f"{rows_wanted} rows, {len(COLUMNS)} columns")
        built = {}
        for name, build in [
            ("index_sqlite", lambda: korrimel.index_sqlite(db_path)),
            ("index_csv", lambda: korrimel.index_csv(csv_path)),
            ("index_records", lambda: korrimel.index_records(records, table_name="companies")),
        ]:
            catalog, seconds = timed(build)
            built[name] = catalog
            print(f"{name:<14} {seconds:8.3f} s  resolver fields {catalog.resolver_field_count()}, "
                  f"persisted values {catalog.persisted_value_count()}")

        catalog = built["index_sqlite"]
        data, seconds = timed(catalog.to_bytes)
        print(f"{'to_bytes':<14} {seconds:8.3f} s  {len(data)} bytes")
        _, seconds = timed(lambda: korrimel.DatasetCatalog.from_bytes(data))
        print(f"{'from_bytes':<14} {seconds:8.3f} s")
        snapshot_path = os.path.join(work, "catalog.bin")
        _, seconds = timed(lambda: catalog.save(snapshot_path))
        print(f"{'save':<14} {seconds:8.3f} s")
        _, seconds = timed(lambda: korrimel.DatasetCatalog.load(snapshot_path))
        print(f"{'load':<14} {seconds:8.3f} s")

        estimate = catalog.estimated_memory_bytes()
        growth = resident_growth(snapshot_path)
        print(f"loaded RSS growth {growth / 2**20:.1f} MiB, estimate {estimate / 2**20:.1f} MiB, "
              f"ratio {growth / estimate:.2f}")


if __name__ == "__main__":
    main()
