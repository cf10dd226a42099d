# velmo: `make` builds build/bin/velmo.exe, `make run` shows the dialog, `make test` runs every
# test, `make bench` runs the benchmark. Each first installs what is missing (scripts/deps.sh).
JOBS ?= $(shell nproc)
WIN := build/win
HOST := build/host
# The unit tests once more under AddressSanitizer and UndefinedBehaviorSanitizer; any report
# ends the run red.
HOST_SAN := build/host-san
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

.PHONY: all deps run test bench clean

all: deps
	@[ -f $(WIN)/CMakeCache.txt ] || cmake -S . -B $(WIN) \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DVELMO_BIN_DIR=$(CURDIR)/build/bin \
	  -DVELMO_WERROR=ON
	cmake --build $(WIN) --target velmo -j$(JOBS)

deps:
	@scripts/deps.sh

run: all
	@scripts/run.sh

test: all
	cmake --build $(WIN) --target all_tests -j$(JOBS)
	@[ -f $(HOST)/CMakeCache.txt ] || cmake -S . -B $(HOST) -DVELMO_WERROR=ON
	cmake --build $(HOST) -j$(JOBS)
	@[ -f $(HOST_SAN)/CMakeCache.txt ] || cmake -S . -B $(HOST_SAN) \
	  -DCMAKE_C_FLAGS="$(SANITIZE)" -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)"
	cmake --build $(HOST_SAN) -j$(JOBS)
	@scripts/test.sh

# The benchmark on one CPU; BENCH_ARGS passes counts, e.g. BENCH_ARGS='--passes 100'.
bench: all
	cmake --build $(WIN) --target velmo_bench -j$(JOBS)
	@scripts/bench.sh $(BENCH_ARGS)

clean:
	rm -rf $(WIN) $(HOST) $(HOST_SAN) build/bin
