# Front door: `make run` builds and starts the program, `make test` builds and runs every test.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30

.PHONY: all build run test test-release test-asan fuzz bench deb format clean

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/kestconv ]; then ./$(BUILD)/kestconv; else echo "kestconv is not built yet: only the libraries and tests exist so far."; fi

test: test-release test-asan fuzz

test-release: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKESTCONV_SANITIZE=ON -DKESTCONV_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Each libFuzzer target runs for a bounded time; skipped when clang or its fuzzer runtime is missing.
fuzz:
	@./scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Google Benchmark figures, then bytes, time, memory and instructions per key through a
# pseudo-terminal, beside dialog and whiptail (see bench/README.md).
bench: build
	bench/run.sh $(BUILD)

# The Debian package of the release build, written under $(BUILD)/package; its path is the last
# line printed.
deb: build
	@packaging/make-deb.sh $(BUILD)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
