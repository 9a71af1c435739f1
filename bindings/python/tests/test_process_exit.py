"""A program exits normally whatever its daemon threads are doing inside korrimel calls when the
main thread returns: the interpreter ends such a thread when it asks for the interpreter lock back,
in korrimel's own code or in Python code that korrimel called."""
import subprocess
import sys

import pytest

# Eight daemon threads loop the `call` a script defines; the main thread returns after the seconds
# given, while most of them are inside the call or waiting for the lock.
DAEMONS_LOOP_CALL = """
def loop():
    while True:
        call()

for _ in range(8):
    threading.Thread(target=loop, daemon=True).start()
time.sleep(float(sys.argv[2]))
print("done")
"""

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
""" + DAEMONS_LOOP_CALL

# Calls whose Python code (a generator of records, a __str__, a __float__, a __getitem__, a
# finalizer) sleeps, letting go of the lock inside the call; the main thread returns while the
# threads wait to take it back there. Every record or prior is a fresh object, so that one let go
# of without the lock would be freed without it.
DAEMONS_IN_PYTHON_CODE_AT_EXIT = """
import collections.abc, sys, threading, time
import korrimel
from korrimel import EntityResolver

names = [f"Company {i} Holdings" for i in range(60)]
resolver = EntityResolver(names)

def pause():
    time.sleep(0.0002)

class Text:
    def __init__(self, text):
        self.text = text
    def __str__(self):
        pause()
        return self.text
    def __float__(self):
        pause()
        return 0.5

class Record(collections.abc.Mapping):
    def __init__(self, name):
        self.fields = {"value": name}
    def __getitem__(self, key):
        pause()
        return self.fields[key]
    def __iter__(self):
        return iter(self.fields)
    def __len__(self):
        return len(self.fields)

class Finalized:
    def __init__(self, text):
        self.text = text
    def __str__(self):
        return self.text
    def __del__(self):
        pause()

def sleeping(items):
    for item in items:
        pause()
        yield item

def failing_records():
    yield from ({"value": n} for n in names)
    yield {"value": Text(None)}  # str() of it fails after the sleep

def until_value_error(build):
    try:
        build()
    except ValueError:
        pass

call = {
    "from_records generator of dicts":
        lambda: EntityResolver.from_records(sleeping({"value": n} for n in names)),
    "from_records generator of strs": lambda: EntityResolver.from_records(sleeping(names)),
    "from_records dicts with __str__ values":
        lambda: EntityResolver.from_records({"value": Text(n)} for n in names),
    "from_records mappings with __getitem__":
        lambda: EntityResolver.from_records(Record(n) for n in names),
    "from_records values with __del__":
        lambda: EntityResolver.from_records({"value": Finalized(n)} for n in names),
    "from_records failing __str__":
        lambda: until_value_error(lambda: EntityResolver.from_records(failing_records())),
    "resolve_with_priors scores with __float__":
        lambda: resolver.resolve_with_priors(
            "Compny 12 Holdngs", ({"value": n, "score": Text("")} for n in names)),
    "index_records cells with __str__":
        lambda: korrimel.index_records({"name": Text(n), "code": Text("C")} for n in names),
}[sys.argv[1]]
""" + DAEMONS_LOOP_CALL

RUNS = 3


def assert_exits_cleanly(script, call, seconds):
    # The runs go at once: the exit is timing-dependent, so each run is a fresh chance to fail.
    runs = [subprocess.Popen([sys.executable, "-c", script, call, str(seconds)],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            for _ in range(RUNS)]
    for run in runs:
        out, err = run.communicate(timeout=120)
        assert (run.returncode, out) == (0, "done\n"), err
        assert "Fatal Python error" not in err, err


@pytest.mark.parametrize("call", [
    "EntityResolver.resolve_many", "EntityResolver.resolve", "DatasetCatalog.resolve",
    "DatasetCatalog.resolve_anywhere", "DatasetCatalog.to_bytes", "index_sqlite", "index_csv",
    "index_records"])
def test_exit_with_daemon_threads_inside_calls(call):
    assert_exits_cleanly(DAEMONS_AT_EXIT, call, 0.5)


@pytest.mark.parametrize("call", [
    "from_records generator of dicts", "from_records generator of strs",
    "from_records dicts with __str__ values", "from_records mappings with __getitem__",
    "from_records values with __del__", "from_records failing __str__",
    "resolve_with_priors scores with __float__", "index_records cells with __str__"])
def test_exit_with_daemon_threads_in_python_code_korrimel_called(call):
    assert_exits_cleanly(DAEMONS_IN_PYTHON_CODE_AT_EXIT, call, 0.3)
