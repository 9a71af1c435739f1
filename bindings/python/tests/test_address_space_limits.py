"""Builds under an address-space limit (RLIMIT_AS) a little above what the process maps: whatever
the limit leaves, a build succeeds or raises MemoryError at once. It never ends the process (the C
library aborts when a new thread finds no memory for its thread-local storage), never waits for a
connection that was refused for want of memory, and never raises the internal-failure exception
when no thread can be started."""
import json
import os
import subprocess
import sys

import pytest

pytestmark = pytest.mark.skipif(
    "libasan" in os.environ.get("LD_PRELOAD", "") or "libtsan" in os.environ.get("LD_PRELOAD", ""),
    reason="the sanitizer runtime needs more address space than the limit leaves")

# One child process prepares the inputs, then forks one grandchild per margin, all at once. Each
# grandchild limits its address space to what it maps plus the margin, runs the call and reports
# what happened: "ok", the exception, or how the process ended. The margins are whole MiB, and the
# stack of a new thread (with its guard page) plus a few KiB: there the stack of the build's thread
# fits and little else does, so that thread finds no memory for its own storage (its thread-local
# state) unless it makes that storage before it needs it. The inputs are small, so that the call
# maps nothing new before it starts that thread.
BUILD_UNDER_LIMITS = r"""
import ctypes, json, os, resource, signal, sqlite3, sys
import korrimel

call_name, database = sys.argv[1], sys.argv[2]
with sqlite3.connect(database) as connection:
    connection.execute("CREATE TABLE companies (id INTEGER PRIMARY KEY, name TEXT, city TEXT)")
    connection.executemany("INSERT INTO companies (name, city) VALUES (?, ?)",
                           [(f"Acme {i}", f"City {i % 50}") for i in range(20)])
connection.close()
records = [{"name": f"Acme {i}", "city": f"City {i % 50}"} for i in range(20)]
names = [f"Acme {i}" for i in range(20)]
call = {
    "index_sqlite": lambda: korrimel.index_sqlite(database),
    "index_records": lambda: korrimel.index_records(records),
    "EntityResolver.from_records": lambda: korrimel.EntityResolver.from_records(names),
}[call_name]

libc = ctypes.CDLL(None)
attributes = ctypes.create_string_buffer(256)
stack, guard = ctypes.c_size_t(), ctypes.c_size_t()
assert libc.pthread_getattr_default_np(attributes) == 0
libc.pthread_attr_getstacksize(attributes, ctypes.byref(stack))
libc.pthread_attr_getguardsize(attributes, ctypes.byref(guard))
margins = [mib << 20 for mib in (0, 1, 2, 3, 8, 16, 27, 64)]
margins += [stack.value + guard.value + kib * 1024 for kib in range(0, 64, 4)]

def address_space_in_use():
    with open("/proc/self/status") as status:
        return next(int(line.split()[1]) << 10 for line in status if line.startswith("VmSize:"))

def run(write):
    signal.alarm(20)  # a build that waits for a connection is ended and reported as a timeout
    limit = address_space_in_use() + margin
    resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
    try:
        call()
        outcome = "ok"
    except BaseException as error:
        outcome = type(error).__name__ if isinstance(error, MemoryError) else repr(error)
    os.write(write, outcome.encode())

children = {}
for margin in margins:
    read, write = os.pipe()
    pid = os.fork()
    if pid == 0:
        os.close(read)
        run(write)
        os._exit(0)
    os.close(write)
    children[margin] = (pid, read)
outcomes = {}
for margin, (pid, read) in children.items():
    with os.fdopen(read, "rb") as pipe:
        said = pipe.read().decode()
    _, status = os.waitpid(pid, 0)
    outcomes[margin] = said if os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0 else (
        f"ended with status {status}: {said!r}")
print(json.dumps(outcomes))
"""


@pytest.mark.parametrize("call", ["index_sqlite", "index_records", "EntityResolver.from_records"])
def test_a_build_under_any_limit_succeeds_or_raises_memory_error(call, tmp_path):
    run = subprocess.run([sys.executable, "-c", BUILD_UNDER_LIMITS, call, str(tmp_path / "shop.db")],
                         capture_output=True, text=True, timeout=120)
    assert run.returncode == 0, run.stderr
    outcomes = json.loads(run.stdout)
    failures = {margin: outcome for margin, outcome in outcomes.items() if outcome not in ("ok", "MemoryError")}
    assert failures == {}, run.stderr
