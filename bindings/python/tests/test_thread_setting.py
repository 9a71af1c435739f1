"""KORRIMEL_NUM_THREADS: a positive whole number, white space around it allowed, caps the worker
pool; any other value warns once, at import, and the pool uses every CPU. Each value runs in its
own interpreter, since the pool reads the setting once per process."""
import os
import subprocess
import sys

import pytest

import korrimel

SCRIPT = r"""
import os, sys, warnings
with warnings.catch_warnings(record=True) as caught:
    warnings.simplefilter("always")
    import korrimel
    del sys.modules["korrimel"]
    import korrimel
resolver = korrimel.EntityResolver([f"Value {i}" for i in range(2000)])
resolver.resolve_many([f"Valeu {i}" for i in range(400)])  # starts the pool
print(len(os.listdir("/proc/self/task")))
for warning in caught:
    print(f"{warning.category.__name__}: {warning.message}")
"""

CPUS = len(os.sched_getaffinity(0))
IGNORED = "RuntimeWarning: KORRIMEL_NUM_THREADS={!r} is not a positive whole number; korrimel uses all CPUs"


@pytest.mark.parametrize(("value", "threads", "warned"), [
    ("2", min(2, CPUS), False),
    (" 2", min(2, CPUS), False),
    ("1\n", 1, False),
    ("0", CPUS, True),
    ("-1", CPUS, True),
    ("abc", CPUS, True),
    ("2.5", CPUS, True),
    ("", CPUS, True),
])
def test_the_setting_caps_the_pool_or_warns_once(value, threads, warned):
    path = os.path.dirname(os.path.abspath(korrimel.__file__))
    env = dict(os.environ, PYTHONPATH=path, KORRIMEL_NUM_THREADS=value)
    run = subprocess.run([sys.executable, "-c", SCRIPT], env=env, capture_output=True, text=True,
                         timeout=120, check=False)
    assert run.returncode == 0, run.stderr
    tasks, *warnings = run.stdout.splitlines()
    assert int(tasks) == threads  # the main thread and the pool's workers
    assert warnings == ([IGNORED.format(value)] if warned else [])


def test_a_warning_turned_into_an_error_fails_the_import():
    path = os.path.dirname(os.path.abspath(korrimel.__file__))
    env = dict(os.environ, PYTHONPATH=path, KORRIMEL_NUM_THREADS="all")
    run = subprocess.run([sys.executable, "-W", "error::RuntimeWarning", "-c", "import korrimel"],
                         env=env, capture_output=True, text=True, timeout=60, check=False)
    assert run.returncode != 0
    assert "RuntimeWarning: KORRIMEL_NUM_THREADS='all' is not a positive whole number" in run.stderr
