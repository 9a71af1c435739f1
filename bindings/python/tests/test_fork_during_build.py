"""A child forked while another thread of its parent is inside a lazy build (here the variant
index a resolver builds on its first resolve) does not wait for that thread, which it does not
have: it builds for itself and answers as the parent does. Each run forks in a fresh interpreter,
at several moments of the build."""
import os
import subprocess
import sys

import pytest

import korrimel

SCRIPT = r"""
import os, pickle, signal, sys, threading, time, warnings
import korrimel

delay = float(sys.argv[1])
values = [f"Company {i:06d} Holdings" for i in range(200_000)]
resolver = korrimel.EntityResolver(values)
queries = ["company 000007", "Compnay 199999 Holdngs", "Company 012345 Holdings"]  # the first builds
parent_answers = []
worker = threading.Thread(target=lambda: parent_answers.append([resolver.resolve(q) for q in queries]))
worker.start()
time.sleep(delay)
read, write = os.pipe()
with warnings.catch_warnings():
    warnings.simplefilter("ignore", DeprecationWarning)  # forking with threads: the point here
    pid = os.fork()
if pid == 0:
    code = 1
    try:
        signal.alarm(120)  # the default action ends a child stuck on a lock
        os.close(read)
        with os.fdopen(write, "wb") as out:
            out.write(pickle.dumps([resolver.resolve(q) for q in queries]))
        code = 0
    finally:
        os._exit(code)
os.close(write)
with os.fdopen(read, "rb") as source:
    got = source.read()
_, status = os.waitpid(pid, 0)
worker.join()
assert status == 0, f"child status {status}"
assert pickle.loads(got) == parent_answers[0], "the child answers differently"
print("ok")
"""


# GCC 12's AddressSanitizer allocator is not fork-safe: a child forked while a parent thread
# allocates can wait for ever on the sanitizer's own allocator lock (seen in gdb).
@pytest.mark.skipif("libasan" in os.environ.get("LD_PRELOAD", ""),
                    reason="the sanitizer's allocator lock can be inherited held across fork")
def test_a_child_forked_during_a_first_resolve_answers_as_the_parent():
    path = os.path.dirname(os.path.abspath(korrimel.__file__))
    env = dict(os.environ, PYTHONPATH=path)
    for delay in (0.0, 0.05, 0.3, 1.0):  # the build takes over a second
        run = subprocess.run([sys.executable, "-c", SCRIPT, str(delay)], env=env, capture_output=True,
                             text=True, timeout=600, check=False)
        assert run.returncode == 0 and run.stdout.strip() == "ok", (delay, run.stdout, run.stderr)
