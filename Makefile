# The two set-up commands: `make demo` and `make test`. Both install what is missing first.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
VENV_PY := .venv/bin/python
BUILD := build/release
ASAN_BUILD := build/asan
TSAN_BUILD := build/tsan
# The tests where threads share state: the worker pool, and threads sharing a resolver or a catalog.
GTEST_THREAD_TESTS := WorkerPool.*:ResolveThreads.*
PYTEST_THREAD_TESTS := $(wildcard bindings/python/tests/test_*threads.py)

.PHONY: setup demo test test-asan test-tsan bench configure

setup:
	@scripts/setup.sh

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
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target korrimel_core_tests korrimel_catalog_tests korrimel
	export TSAN_OPTIONS=halt_on_error=1:die_after_fork=0; \
	  $(TSAN_BUILD)/core/korrimel_core_tests --gtest_filter='$(GTEST_THREAD_TESTS)' && \
	  $(TSAN_BUILD)/db/korrimel_catalog_tests --gtest_filter='$(GTEST_THREAD_TESTS)'
	# The interpreter is not built with ThreadSanitizer: the runtime is preloaded for the extension,
	# and the suppressions cover only the interpreter's own frames.
	TSAN_OPTIONS=halt_on_error=1:die_after_fork=0:suppressions=$(CURDIR)/.ci/tsan-python.supp \
	  LD_PRELOAD=$$(g++ -print-file-name=libtsan.so) \
	  PYTHONPATH=$(TSAN_BUILD)/bindings/python $(VENV_PY) -m pytest -q -s $(PYTEST_THREAD_TESTS)

bench: setup
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPython_EXECUTABLE=$$(scripts/find-python.sh) -DKORRIMEL_BUILD_TESTS=OFF -DKORRIMEL_BUILD_BENCH=ON >/dev/null
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bench/korrimel_bench_*; do $$b; done
