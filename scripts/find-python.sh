#!/usr/bin/env bash
# Prints the path of a Python 3.13 interpreter, or fails with a clear message.
set -euo pipefail
check() { [ -n "$1" ] && [ -x "$1" ] && "$1" -c 'import sys; assert sys.version_info[:2] == (3, 13)' 2>/dev/null; }
candidates=()
[ -n "${PYTHON313:-}" ] && candidates+=("$PYTHON313")
candidates+=("$(command -v python3.13 2>/dev/null || true)")
if command -v pyenv >/dev/null 2>&1; then
  for v in $(pyenv versions --bare 2>/dev/null | grep -E '^3\.13(\.[0-9]+)?$' | sort -rV); do
    candidates+=("$(pyenv root)/versions/$v/bin/python3.13")
  done
fi
for d in /root/.pyenv/versions/3.13*/bin /usr/local/bin /usr/bin; do candidates+=("$d/python3.13"); done
for c in "${candidates[@]}"; do
  if check "$c"; then echo "$c"; exit 0; fi
done
echo "error: no Python 3.13 interpreter found (install one, e.g. 'pyenv install 3.13', or set PYTHON313)" >&2
exit 1
