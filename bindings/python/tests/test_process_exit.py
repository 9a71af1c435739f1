"""A program exits normally whatever its daemon threads are doing inside korrimel calls when the
main thread returns: the interpreter ends such a thread when it asks for the interpreter lock back."""
import subprocess
import sys

import pytest

# Eight daemon threads loop one call; the main thread returns after half a second, while most of
# them are inside the call or waiting for the lock.
DAEMONS_AT_EXIT = """
import os, sqlite3, sys, tempfile, threading, time
import korrimel
from korrimel import EntityResolver

names = [f"Company {i} Holdings" for i in range(3000)]
resolver = EntityResolver(names)
records = [{"name": n, "code": f"C{i}"} for i, n in enumerate(names)]
catalog = korrimel.index_records(records)
folder = tempfile.mkdtemp()
database = os.path.join(folder, "d.db")
with sqlite3.connect(database) as connection:
    connection.execute("create table t(name text)")
    connection.executemany("insert into t values (?)", [(n,) for n in names])
connection.close()
table = os.path.join(folder, "t.csv")
with open(table, "w") as f:
    f.write("name,code\\n" + "".join(f"{r['name']},{r['code']}\\n" for r in records))

def slow_records():
    for record in records:
        time.sleep(0.001)  # Python code that lets go of the lock inside index_records
        yield record

call = {
    "EntityResolver.resolve_many": lambda: resolver.resolve_many(["Compny 12 Holdngs"] * 200),
    "EntityResolver.resolve": lambda: resolver.resolve("Compny 12 Holdngs"),
    "DatasetCatalog.resolve": lambda: catalog.resolve("Compny 12 Holdngs"),
    "DatasetCatalog.resolve_anywhere":
        lambda: catalog.resolve_anywhere("we met Compny 12 Holdngs today"),
    "DatasetCatalog.to_bytes": lambda: catalog.to_bytes(),
    "index_sqlite": lambda: korrimel.index_sqlite(database),
    "index_csv": lambda: korrimel.index_csv(table),
    "index_records": lambda: korrimel.index_records(slow_records()),
}[sys.argv[1]]

def loop():
    while True:
        call()

for _ in range(8):
    threading.Thread(target=loop, daemon=True).start()
time.sleep(0.5)
print("done")
"""

RUNS = 3


@pytest.mark.parametrize("call", [
    "EntityResolver.resolve_many", "EntityResolver.resolve", "DatasetCatalog.resolve",
    "DatasetCatalog.resolve_anywhere", "DatasetCatalog.to_bytes", "index_sqlite", "index_csv",
    "index_records"])
def test_exit_with_daemon_threads_inside_calls(call):
    # The runs go at once: the exit is timing-dependent, so each run is a fresh chance to fail.
    runs = [subprocess.Popen([sys.executable, "-c", DAEMONS_AT_EXIT, call], stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True) for _ in range(RUNS)]
    for run in runs:
        out, err = run.communicate(timeout=120)
        assert (run.returncode, out) == (0, "done\n"), err
