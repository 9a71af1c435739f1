"""Ctrl-C and the other Python signal handlers reach a long batch, build, span search or wait for
a locked database or a pipe within about a second: the handler's exception is raised from the call,
the call holds its file open no longer, and the process goes on working."""
import os
import signal
import subprocess
import sys
import time

import pytest

# Runs one call that would take many seconds; prints "ready" just before it, then the handler's
# exception and the time it arrived (or "finished" and the time it ended), then how many
# descriptors still have the path open, then an answer made after it.
LONG_CALL = """
import os, signal, sys, time
import korrimel
from korrimel import EntityResolver

class Stopped(Exception):
    pass

def stop(signum, frame):
    raise Stopped()

signal.signal(signal.SIGUSR1, stop)
# A process started from a background job inherits SIGINT ignored, and Python then leaves it so.
signal.signal(signal.SIGINT, signal.default_int_handler)
shape, path = sys.argv[1], sys.argv[2]
# Few names, so that one text takes well under a second, also under a sanitizer, and the lazily
# built indexes are quick; many texts, so that each batch would take many seconds.
names = [f"Company {i} Holdings" for i in range(2000)]
# 60,000 different words, whose span search alone takes seconds (its cost is linear in the words:
# 20,000 took well under a second).
def word(i):
    return "q" + "".join(chr(97 + i // 26 ** k % 26) for k in range(4))
long_text = " ".join(word(i) for i in range(60000))
if shape == "DatasetCatalog.resolve_many":
    catalog = korrimel.index_records([{"name": n, "city": f"City {i % 300}"}
                                      for i, n in enumerate(names)])
    texts = [f"Compny {i % 2000} Holdngs" for i in range(100000)]
    call = lambda: catalog.resolve_many(texts)
elif shape == "DatasetCatalog.resolve_anywhere_many":
    catalog = korrimel.index_records([{"name": n, "city": f"City {i % 300}"}
                                      for i, n in enumerate(names)])
    texts = [f"we met the people of Compny {i % 2000} Holdngs in City {i % 300} last week"
             for i in range(30000)]
    call = lambda: catalog.resolve_anywhere_many(texts)
elif shape == "DatasetCatalog.resolve_anywhere":
    catalog = korrimel.index_records([{"name": n} for n in names])
    call = lambda: catalog.resolve_anywhere(long_text)
elif shape == "DatasetCatalog.resolve_anywhere_many, long texts":
    catalog = korrimel.index_records([{"name": n} for n in names])
    call = lambda: catalog.resolve_anywhere_many(["Company 7 Holdings", long_text, long_text])
elif shape == "EntityResolver.resolve_many":
    resolver = EntityResolver(names)
    texts = [f"Compny {i % 2000} Holdngs" for i in range(100000)]
    call = lambda: resolver.resolve_many(texts)
elif shape == "EntityResolver":
    values = [f"Person {i} Smith {i % 977}" for i in range(1000000)]
    call = lambda: EntityResolver(values)
elif shape == "index_csv":
    call = lambda: korrimel.index_csv(path)
elif shape == "EntityResolver.from_csv":
    call = lambda: EntityResolver.from_csv(path, "name")
elif shape == "EntityResolver.from_csv, counted rows":
    call = lambda: EntityResolver.from_csv(path, "name", aliases_column="alias", frequency_column="count")
elif shape == "index_sqlite":
    call = lambda: korrimel.index_sqlite(path)
else:
    records = [{"name": f"Person {i % 50000} Smith", "city": f"City {i % 500}",
                "code": f"C{i % 9973}"} for i in range(1500000)]
    call = lambda: korrimel.index_records(records)
print("ready", flush=True)
try:
    call()
    print("finished", time.time())
except (KeyboardInterrupt, Stopped) as error:
    print(type(error).__name__, time.time())
print(sum(os.path.realpath(f"/proc/self/fd/{fd}") == os.path.realpath(path)
          for fd in os.listdir("/proc/self/fd")))
print(EntityResolver(["Acme"]).resolve("acme")[0]["name"])
"""


# Opens the named pipe at argv[1] for writing, writes a header and one row, says so and then writes
# nothing more, holding the pipe open until it is killed.
STALLING_WRITER = """
import sys, time
with open(sys.argv[1], "w") as pipe:
    pipe.write("name\\nParis\\n")
    pipe.flush()
    print("wrote", flush=True)
    time.sleep(3600)
"""


# Holds the database at argv[1] locked until its stdin closes: in rollback-journal mode an
# exclusive transaction keeps readers out, and in WAL mode exclusive locking does.
HOLD_LOCK = """
import sqlite3, sys
con = sqlite3.connect(sys.argv[1], isolation_level=None)
con.execute("CREATE TABLE people (name TEXT)")
con.executemany("INSERT INTO people VALUES (?)", [(f"Person {i}",) for i in range(100)])
if sys.argv[2] == "wal":
    con.execute("PRAGMA journal_mode=WAL")
    con.execute("PRAGMA locking_mode=EXCLUSIVE")
con.execute("BEGIN EXCLUSIVE")
con.execute("DELETE FROM people")
print("locked", flush=True)
sys.stdin.read()
"""


def write_counted_rows_csv(path):
    """300,000 rows of 600 names, each with an alias and a count (about 10 MB): from_csv reads
    them, sums the counts per name and builds a resolver of an entry per row, seconds in all."""
    with open(path, "w") as f:
        f.write("name,alias,count\n")
        f.writelines(f"Northfield Company {i % 600} Ltd,NCo {i % 600},{i % 7 + 1}\n"
                     for i in range(300000))


def write_large_csv(path):
    """About 80 MB of rows, which index_csv takes several seconds over."""
    with open(path, "w") as f:
        f.write("name,city,code,amount\n")
        f.writelines(f"Person {i % 50000} Smith,City {i % 500},C{i % 9973},{i % 1000}.5\n"
                     for i in range(2000000))


@pytest.mark.parametrize("call, signum, raised", [
    ("DatasetCatalog.resolve_many", signal.SIGINT, "KeyboardInterrupt"),
    ("DatasetCatalog.resolve_anywhere_many", signal.SIGINT, "KeyboardInterrupt"),
    ("DatasetCatalog.resolve_anywhere_many", signal.SIGUSR1, "Stopped"),
    ("DatasetCatalog.resolve_anywhere", signal.SIGINT, "KeyboardInterrupt"),
    ("DatasetCatalog.resolve_anywhere", signal.SIGUSR1, "Stopped"),
    ("DatasetCatalog.resolve_anywhere_many, long texts", signal.SIGINT, "KeyboardInterrupt"),
    ("EntityResolver.resolve_many", signal.SIGINT, "KeyboardInterrupt"),
    ("EntityResolver", signal.SIGINT, "KeyboardInterrupt"),
    ("index_csv", signal.SIGINT, "KeyboardInterrupt"),
    ("index_csv", signal.SIGUSR1, "Stopped"),
    ("index_records", signal.SIGINT, "KeyboardInterrupt"),
])
def test_signal_interrupts_long_call(tmp_path, call, signum, raised):
    path = tmp_path / "large.csv"
    if call == "index_csv":
        write_large_csv(path)
    assert interrupted_after(call, path, signum) == raised


# EntityResolver.from_csv of a large file: a signal at any moment of the call (reading the rows,
# summing their counts, building the resolver over them) ends it well before it would have ended
# uninterrupted, as timed in the same test.
def test_signal_interrupts_every_stage_of_from_csv_of_a_large_file(tmp_path):
    path = tmp_path / "counted.csv"
    write_counted_rows_csv(path)
    shape = "EntityResolver.from_csv, counted rows"
    whole = uninterrupted_seconds(shape, path)
    for share in (0.05, 0.3, 0.6):
        raised = interrupted_after(shape, path, signal.SIGINT, wait=share * whole, bound=whole / 3)
        assert raised == "KeyboardInterrupt", share


# index_sqlite waits up to 30 s for a database another process holds locked: a signal ends the
# wait.
@pytest.mark.parametrize("journal", ["rollback", "wal"])
def test_signal_interrupts_wait_for_locked_database(tmp_path, journal):
    path = tmp_path / "held.db"
    holder = subprocess.Popen([sys.executable, "-c", HOLD_LOCK, str(path), journal],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        assert holder.stdout.readline() == "locked\n"
        assert interrupted_after("index_sqlite", path, signal.SIGINT) == "KeyboardInterrupt"
    finally:
        holder.kill()
        holder.wait()


# EntityResolver.from_csv reads a named pipe: a signal reaches it while it waits for a writer that
# never comes, and while it waits for more from one that stalls (which would hold it for an hour).
@pytest.mark.parametrize("writer, signum, raised", [
    (None, signal.SIGINT, "KeyboardInterrupt"),
    ("stalls", signal.SIGINT, "KeyboardInterrupt"),
    ("stalls", signal.SIGUSR1, "Stopped"),
])
def test_signal_interrupts_wait_on_a_pipe(tmp_path, writer, signum, raised):
    path = tmp_path / "pipe.csv"
    os.mkfifo(path)
    if writer is None:
        assert interrupted_after("EntityResolver.from_csv", path, signum) == raised
        return
    feeder = subprocess.Popen([sys.executable, "-c", STALLING_WRITER, str(path)],
                              stdout=subprocess.PIPE, text=True)
    try:
        # The writer's open returns once the call has opened the pipe.
        wrote = lambda: feeder.stdout.readline() == "wrote\n"
        assert interrupted_after("EntityResolver.from_csv", path, signum, wrote) == raised
    finally:
        feeder.kill()
        feeder.wait()


def uninterrupted_seconds(call, path):
    """How long the call takes in a child when nothing interrupts it."""
    child = subprocess.Popen([sys.executable, "-c", LONG_CALL, call, str(path)],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        assert child.stdout.readline() == "ready\n"
        started = time.time()
        out, err = child.communicate(timeout=600)
    finally:
        child.kill()
    word, ended = out.split("\n")[0].split()
    assert (child.returncode, word) == (0, "finished"), err
    return float(ended) - started


# Under AddressSanitizer every allocation of the unoptimised build is slow: the first stretch of a
# long call, before it reaches a place that looks for a stop, took 2.3 to 5.4 s there on one
# machine (0.25 s in the release build), so the bound is wider there; it is the release build whose
# latency this test holds.
SIGNAL_BOUND = 12.0 if "libasan" in os.environ.get("LD_PRELOAD", "") else 3.0


def interrupted_after(call, path, signum, started=lambda: True, wait=0.5, bound=SIGNAL_BOUND):
    """Runs the call in a child, signals it `wait` seconds after it started (and `started()` said
    so) and returns the name of the exception the call raised, once the child has shown that it
    raised it within `bound` seconds of the signal, holds the path open no longer and goes on
    working."""
    child = subprocess.Popen([sys.executable, "-c", LONG_CALL, call, str(path)],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        assert child.stdout.readline() == "ready\n"
        assert started()
        time.sleep(wait)
        sent = time.time()
        child.send_signal(signum)
        out, err = child.communicate(timeout=120)
    finally:
        child.kill()
    lines = out.split("\n")
    assert (child.returncode, lines[1:]) == (0, ["0", "Acme", ""]), err
    # Generous for a loaded machine: uninterrupted, each call takes far longer.
    assert float(lines[0].split()[1]) - sent < bound, lines[0]
    return lines[0].split()[0]
