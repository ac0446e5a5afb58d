# The project's two commands:
#   make run    builds Velmaroc.exe and starts it under Wine on your display
#   make test   builds everything and runs every test suite
# Both install the Debian packages they need first (tools/install-deps.sh).

FUZZ_SECONDS ?= 20
WERROR := $(if $(CI),ON,OFF)
CONFIGURE_FLAGS := -DVELMAROC_WERROR=$(WERROR)

.PHONY: run test deps-core test-native test-asan test-fuzz fuzz-long bench

run:
	@echo "The Windows program is not built yet; 'make test' runs the core's suites."

test: test-native test-asan test-fuzz

deps-core:
	@tools/install-deps.sh core

test-native: deps-core
	cmake --preset native $(CONFIGURE_FLAGS)
	cmake --build --preset native
	ctest --preset native

test-asan: deps-core
	cmake --preset asan $(CONFIGURE_FLAGS)
	cmake --build --preset asan
	ctest --preset asan

test-fuzz: deps-core
	cmake --preset fuzz $(CONFIGURE_FLAGS)
	cmake --build --preset fuzz
	tools/run-fuzzers.sh $(FUZZ_SECONDS)

# The fuzzers for longer: make fuzz-long FUZZ_SECONDS=3600
fuzz-long: test-fuzz

bench: deps-core
	cmake --preset native $(CONFIGURE_FLAGS)
	cmake --build --preset native --target bench_core
	build/native/bench/bench_core
