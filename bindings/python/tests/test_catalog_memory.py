"""estimated_memory_bytes of a wide catalog: every table and field a catalog holds costs memory
even with no values, so the estimate grows with the column count and stays near the resident
size a loaded catalog adds."""
import os
import subprocess
import sys

import pytest

import korrimel
from korrimel import index_csv


def empty_columns_csv(tmp_path, columns):
    path = tmp_path / f"wide_{columns}.csv"
    path.write_text(",".join(f"column_name_{i}" for i in range(columns)) + "\n" + "," * (columns - 1) + "\n")
    return path


def test_the_estimate_grows_with_the_column_count(tmp_path):
    estimates = {n: index_csv(empty_columns_csv(tmp_path, n)).estimated_memory_bytes() for n in (500, 1000, 2000)}
    per_column = (estimates[2000] - estimates[1000]) / 1000
    # A column holds at least its profile record, with its statistics, and its schema entry.
    assert per_column > 500
    assert estimates[1000] - estimates[500] == pytest.approx(500 * per_column, rel=0.1)


GROWTH = r"""
import ctypes, gc, sys, korrimel
libc = ctypes.CDLL("libc.so.6")
def rss():
    gc.collect()
    libc.malloc_trim(0)
    for line in open('/proc/self/status'):
        if line.startswith('VmRSS:'):
            return int(line.split()[1]) * 1024
before = rss()
catalog = korrimel.DatasetCatalog.load(sys.argv[1])
print(rss() - before, catalog.estimated_memory_bytes())
"""


@pytest.mark.skipif("libasan" in os.environ.get("LD_PRELOAD", "") or "libtsan" in os.environ.get("LD_PRELOAD", ""),
                    reason="the sanitizer runtime changes what each allocation costs")
def test_the_estimate_of_a_wide_catalog_is_near_its_resident_size(tmp_path):
    snapshot = tmp_path / "wide.bin"
    index_csv(empty_columns_csv(tmp_path, 20_000)).save(snapshot)
    path = os.path.dirname(os.path.abspath(korrimel.__file__))
    run = subprocess.run([sys.executable, "-c", GROWTH, str(snapshot)], env=dict(os.environ, PYTHONPATH=path),
                         capture_output=True, text=True, timeout=300, check=True)
    growth, estimate = map(int, run.stdout.split())
    # Loose bounds: the allocator and the interpreter move the resident size by themselves.
    assert growth / 3 < estimate < growth * 3
