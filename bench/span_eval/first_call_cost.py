"""What the first resolve_anywhere call of a loaded catalog costs: the call that makes the
catalog-wide tables of the span search (which fields a span can reach, how much columns share
their values) before it searches.

The catalogs, made-up values of syllables drawn by a seeded generator, saved once to a scratch
directory:
- rows: a table of ROWS rows of three text columns (a person, a company, a street) and a table of
  four grades; its texts are resolved over the grades alone (table='grades') and over every field;
- wide: WIDE_TABLES tables of WIDE_COLUMNS text columns each, every column holding the same
  WIDE_VALUES values in its own order; its texts name one of them (a value every column holds) or
  none.

Each case runs in a fresh process that loads the catalog, builds its text, resets its peak resident
memory (/proc/self/clear_refs) and makes one call: printed are the call's CPU and wall seconds and
the peak during the call less the resident memory before it, then the CPU seconds of the same call
made again, which finds the tables made.

Run:
  PYTHONPATH=build/release/bindings/python .venv/bin/python bench/span_eval/first_call_cost.py
      [--cases rows_filtered,rows_all,wide_copies,wide_plain] [--scratch DIR]"""
import argparse
import json
import os
import random
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from span_memory import kilobytes, reset_peak  # noqa: E402

SEED = 71
ROWS = 100_000
WIDE_TABLES, WIDE_COLUMNS, WIDE_VALUES = 4, 500, 60
SYLLABLES = ["ka", "ve", "lo", "ra", "mi", "to", "sen", "dor", "bri", "qu", "il", "an", "thr", "el",
             "os", "un", "gar", "fen", "wick", "ston", "mar", "tel", "ny", "vo", "ash", "by"]
GRADES = ["Velmor", "Quistan", "Orrabel", "Dunfeld"]

TEXTS = {
    "rows_filtered": ("rows", "the crates graded Quistan left the yard late on a wet morning", {"table": "grades"}),
    "rows_all": ("rows", "the crates graded Quistan left the yard late on a wet morning", {}),
    "wide_copies": ("wide", "the sample marked {value} came back from the second bench", {}),
    "wide_plain": ("wide", "the sample came back from the second bench before noon", {}),
}


def word(rng):
    return "".join(rng.choice(SYLLABLES) for _ in range(rng.randint(2, 3))).capitalize()


def write_rows(path):
    rng = random.Random(SEED)
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE parcels (sender TEXT, carrier TEXT, street TEXT)")
    db.executemany("INSERT INTO parcels VALUES (?, ?, ?)",
                   [(f"{word(rng)} {word(rng)}", f"{word(rng)} {word(rng)} Freight", f"{word(rng)} Lane")
                    for _ in range(ROWS)])
    db.execute("CREATE TABLE grades (name TEXT)")
    db.executemany("INSERT INTO grades VALUES (?)", [(g,) for g in GRADES])
    db.commit()
    db.close()


def wide_values():
    rng = random.Random(SEED + 1)
    return [f"{word(rng)} {word(rng)}" for _ in range(WIDE_VALUES)]


def write_wide(path):
    rng = random.Random(SEED + 2)
    values = wide_values()
    db = sqlite3.connect(path)
    for t in range(WIDE_TABLES):
        columns = [f"c{c} TEXT" for c in range(WIDE_COLUMNS)]
        db.execute(f"CREATE TABLE bench{t} ({', '.join(columns)})")
        rows = []
        for _ in range(WIDE_VALUES):
            rows.append(tuple(values[rng.randrange(WIDE_VALUES)] for _ in range(WIDE_COLUMNS)))
        # Every column holds every value, each in its own order.
        for c in range(WIDE_COLUMNS):
            shuffled = values[:]
            rng.shuffle(shuffled)
            for r in range(WIDE_VALUES):
                rows[r] = rows[r][:c] + (shuffled[r],) + rows[r][c + 1:]
        db.executemany(f"INSERT INTO bench{t} VALUES ({', '.join('?' * WIDE_COLUMNS)})", rows)
    db.commit()
    db.close()


def build(scratch):
    import korrimel

    for name, write in (("rows", write_rows), ("wide", write_wide)):
        saved = scratch / f"{name}.korrimel"
        if saved.exists():
            continue
        database = scratch / f"{name}.db"
        database.unlink(missing_ok=True)
        write(database)
        korrimel.index_sqlite(str(database), resolver_sample_limit=ROWS).save(str(saved))


def measure(scratch, case):
    import korrimel

    catalog_name, text, filters = TEXTS[case]
    catalog = korrimel.DatasetCatalog.load(str(scratch / f"{catalog_name}.korrimel"))
    text = text.format(value=wide_values()[7])
    reset_peak()
    before = kilobytes("VmRSS")
    cpu, wall = time.process_time(), time.perf_counter()
    hits = catalog.resolve_anywhere(text, **filters)
    cpu, wall = time.process_time() - cpu, time.perf_counter() - wall
    peak = (kilobytes("VmHWM") - before) / 1024
    again = time.process_time()
    catalog.resolve_anywhere(text, **filters)
    again = time.process_time() - again
    print(json.dumps({"cpu_s": cpu, "wall_s": wall, "peak_mb": peak, "again_cpu_s": again, "hits": len(hits)}))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cases", default=",".join(TEXTS))
    parser.add_argument("--scratch", help="where the catalogs are saved (kept between runs)")
    parser.add_argument("--repeats", type=int, default=3)
    parser.add_argument("--measure", help=argparse.SUPPRESS)
    args = parser.parse_args()
    scratch = Path(args.scratch or tempfile.mkdtemp(prefix="first_call_"))
    scratch.mkdir(parents=True, exist_ok=True)
    if args.measure:
        measure(scratch, args.measure)
        return
    build(scratch)
    os.environ.setdefault("KORRIMEL_NUM_THREADS", "1")
    print(f"{'case':<14} {'cpu s':>7} {'wall s':>7} {'peak MB':>8} {'again s':>8}  hits"
          f"   (median of {args.repeats} processes)")
    for case in args.cases.split(","):
        runs = []
        for _ in range(args.repeats):
            out = subprocess.run([sys.executable, __file__, "--scratch", str(scratch), "--measure", case],
                                 check=True, capture_output=True, text=True).stdout
            runs.append(json.loads(out))
        middle = {key: sorted(run[key] for run in runs)[len(runs) // 2] for key in runs[0]}
        print(f"{case:<14} {middle['cpu_s']:7.3f} {middle['wall_s']:7.3f} {middle['peak_mb']:8.1f} "
              f"{middle['again_cpu_s']:8.3f}  {middle['hits']}")


if __name__ == "__main__":
    main()
