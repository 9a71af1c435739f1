#!/usr/bin/env bash
# Installs what the build needs on a fresh machine: Debian packages and a Python 3.13 venv.
# Safe to run again: it only installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-missing.sh g++ cmake ninja-build libicu-dev libsqlite3-dev libgtest-dev libbenchmark-dev \
  pkg-config

py="$(scripts/find-python.sh)"
if [ ! -x .venv/bin/python ] || ! .venv/bin/python -c 'import sys; assert sys.version_info[:2] == (3, 13)' 2>/dev/null; then
  rm -rf .venv
  "$py" -m venv .venv
fi
# Dask (its dataframe brings pandas and pyarrow) runs examples/dask_partitions.py in the tests.
if ! .venv/bin/python -c 'import pytest, scikit_build_core, dask.dataframe, dask.distributed' 2>/dev/null; then
  .venv/bin/python -m pip install -q --disable-pip-version-check pytest scikit-build-core \
    'dask[dataframe,distributed]' pandas
fi
