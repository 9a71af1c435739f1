#!/usr/bin/env bash
# Installs the clang tools the clang CI stages need, pinned to one major version so that the
# formatting check gives the same verdict on every machine: clang++ 19 with its runtime (libFuzzer
# and the sanitizers) and clang-format 19. Safe to run again: it only installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-missing.sh clang-19 libclang-rt-19-dev clang-format-19
