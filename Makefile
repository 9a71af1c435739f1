# The two set-up commands: `make demo` and `make test`. Both install what is missing first.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
VENV_PY := .venv/bin/python
BUILD := build/release
ASAN_BUILD := build/asan
TSAN_BUILD := build/tsan
# The tests where threads share state: the worker pool, the locks, the SQLite pool, and threads
# sharing a resolver or a catalog. The C++ ones are listed once, as the sources of each library's
# korrimel_<library>_thread_tests (see CMakeLists.txt); the Python ones are the files named
# test_*threads.py.
PYTEST_THREAD_TESTS := $(wildcard bindings/python/tests/test_*threads.py)

BENCH_BUILD := build/bench
BENCH_PY := bench/.venv/bin/python
CLANG_BUILD := build/clang
# The one clang-format whose layout the tree follows (scripts/setup-clang.sh installs it).
CLANG_FORMAT := clang-format-19
CXX_FILES = $(shell git ls-files '*.cpp' '*.h')

.PHONY: setup setup-clang demo test test-asan test-tsan check-clang check-format check-includes format bench \
	bench-configure bench-python bench-venv configure

setup:
	@scripts/setup.sh

setup-clang:
	@scripts/setup-clang.sh

demo: setup
	$(VENV_PY) -m pip install -q --disable-pip-version-check .
	$(VENV_PY) examples/quickstart.py
	$(VENV_PY) examples/catalog_tour.py

configure: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPython_EXECUTABLE=$$(scripts/find-python.sh) -DKORRIMEL_BUILD_TESTS=ON -DKORRIMEL_WERROR=ON >/dev/null

test: configure
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	PYTHONPATH=$(BUILD)/bindings/python $(VENV_PY) -m pytest -q bindings/python/tests

test-asan: setup
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPython_EXECUTABLE=$$(scripts/find-python.sh) -DKORRIMEL_SANITIZE=ON -DKORRIMEL_WERROR=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)
	# PYTHONMALLOC=malloc lets ASan see Python objects too; -s keeps its report visible.
	ASAN_OPTIONS=detect_leaks=0 PYTHONMALLOC=malloc \
	  LD_PRELOAD=$$(g++ -print-file-name=libasan.so):$$(g++ -print-file-name=libubsan.so) \
	  PYTHONPATH=$(ASAN_BUILD)/bindings/python $(VENV_PY) -m pytest -q -s bindings/python/tests

test-tsan: setup
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPython_EXECUTABLE=$$(scripts/find-python.sh) -DKORRIMEL_SANITIZE_THREAD=ON -DKORRIMEL_WERROR=ON >/dev/null
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target korrimel_thread_tests korrimel
	# die_after_fork=0: the fork tests start threads in a child of a process with threads.
	cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1:die_after_fork=0 \
	  ctest --output-on-failure -j $(JOBS) -L threads
	# The interpreter is not built with ThreadSanitizer: its runtime is preloaded for the extension.
	# The interpreter's own locks reach it through the runtime's pthread interceptors, so no report
	# comes from the interpreter and no suppression is needed.
	TSAN_OPTIONS=halt_on_error=1:die_after_fork=0 \
	  LD_PRELOAD=$$(g++ -print-file-name=libtsan.so) \
	  PYTHONPATH=$(TSAN_BUILD)/bindings/python $(VENV_PY) -m pytest -q -s $(PYTEST_THREAD_TESTS)

# The libraries, the extension module, benchmarks and fuzz targets built by clang with its
# thread-safety analysis as an error, then each fuzz target run for a few seconds from its seeds.
# -Wno-deprecated-declarations: libstdc++ 12's own stable_sort calls its deprecated
# get_temporary_buffer, which clang reports.
check-clang: setup setup-clang
	cmake -S . -B $(CLANG_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-19 \
	  -DPython_EXECUTABLE=$$(scripts/find-python.sh) \
	  -DKORRIMEL_BUILD_TESTS=OFF -DKORRIMEL_BUILD_PYTHON=ON -DKORRIMEL_BUILD_BENCH=ON -DKORRIMEL_BUILD_FUZZ=ON \
	  -DKORRIMEL_WERROR=ON -DCMAKE_CXX_FLAGS="-Wthread-safety -Wno-deprecated-declarations" >/dev/null
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	set -e; for seeds in $(CLANG_BUILD)/fuzz/korrimel_fuzz_*_seeds; do \
	  target=$${seeds%_seeds}; corpus=$$target.corpus; rm -rf $$corpus; mkdir $$corpus; \
	  $$seeds $$corpus >/dev/null; \
	  if ! $$target -max_total_time=5 -artifact_prefix=$$target- $$corpus >$$target.log 2>&1; then \
	    cat $$target.log; exit 1; \
	  fi; \
	  echo "$$(basename $$target): $$(tail -n 1 $$target.log)"; \
	done

check-format: setup-clang
	$(CLANG_FORMAT) --dry-run --Werror $(CXX_FILES)

# Every #include points down the layer order of doc/architecture.md (the script holds the order).
check-includes:
	python3 scripts/check-includes.py

format: setup-clang
	$(CLANG_FORMAT) -i $(CXX_FILES)

bench-configure: setup
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPython_EXECUTABLE=$$(scripts/find-python.sh) -DKORRIMEL_BUILD_TESTS=OFF -DKORRIMEL_BUILD_BENCH=ON >/dev/null

bench: bench-configure
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	for b in $(BENCH_BUILD)/bench/korrimel_bench_*; do $$b; done

# The Python benchmarks' own venv: the comparators (rapidfuzz, with numpy for its score matrices, and
# symspellpy) from PyPI, never in .venv.
bench-venv:
	[ -x $(BENCH_PY) ] || $$(scripts/find-python.sh) -m venv bench/.venv
	$(BENCH_PY) -c 'import rapidfuzz, symspellpy, numpy' 2>/dev/null || \
	  $(BENCH_PY) -m pip install -q --disable-pip-version-check rapidfuzz symspellpy numpy

# The module is used from the build directory through PYTHONPATH, so a rebuild needs no reinstall.
bench-python: bench-configure bench-venv
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target korrimel
	PYTHONPATH=$(BENCH_BUILD)/bindings/python $(BENCH_PY) bench/catalog_python_bench.py
	PYTHONPATH=$(BENCH_BUILD)/bindings/python $(BENCH_PY) bench/resolver_bench.py
	PYTHONPATH=$(BENCH_BUILD)/bindings/python $(BENCH_PY) bench/span_eval/span_questions.py
	PYTHONPATH=$(BENCH_BUILD)/bindings/python $(BENCH_PY) bench/span_eval/span_cost.py
