# Two entry points: `make demo` (release build, install into ./stage, run the
# bundled example) and `make check` (sanitizer build and every test).
JOBS     ?= $(shell nproc)
STAGE    := $(CURDIR)/stage
RELEASE  := build/release
CHECK    := build/check
FUZZ     := build/fuzz
TOOLS    := sparc-rtems4.11-
# `make install PREFIX=/opt/rtems-4.11` copies the release build there: the
# installed tree finds its parts relative to its programs, so any folder does.
PREFIX   ?= /usr/local

.PHONY: deps demo check check-release release install fuzz clean

deps:
	@bash scripts/install-deps.sh

# RELEASE_TESTS=ON builds the release's tests as well (make check-release):
# the programs are the same either way.
RELEASE_TESTS ?= OFF

$(CHECK)/build.ninja:
	cmake -S . -B $(CHECK) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DTOOLCHAIN_SANITIZE=ON -DTOOLCHAIN_WERROR=ON

# The programs name PREFIX as their standard prefix (what they fall back
# on, as the test build's do); ./stage is only where they are copied, and
# the copy finds its parts relative to its programs.
release: deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX) -DTOOLCHAIN_TESTS=$(RELEASE_TESTS) -DTOOLCHAIN_WERROR=ON
	cmake --build $(RELEASE) -j $(JOBS)
	cmake --install $(RELEASE) --prefix $(STAGE)

install: release
	cmake --install $(RELEASE) --prefix $(PREFIX)

demo: release
	@bash scripts/demo.sh $(STAGE)/bin/$(TOOLS)

check: deps $(CHECK)/build.ninja
	cmake --build $(CHECK) -j $(JOBS)
	@bash scripts/check_clean_tree.sh before $(CHECK)/tree-status
	cd $(CHECK) && ctest -j $(JOBS) --output-on-failure --timeout 600
	@bash scripts/check_clean_tree.sh after $(CHECK)/tree-status

# The optimised build users install, with its unit tests (every program
# whole, in shards and shuffled) and its program rows, qemu's included:
# what the sanitizer build's slower allocator and timing hide shows here.
check-release:
	$(MAKE) release RELEASE_TESTS=ON
	@bash scripts/check_clean_tree.sh before $(RELEASE)/tree-status
	cd $(RELEASE) && ctest -j $(JOBS) -L '^(unit|program)$$' --output-on-failure --timeout 600
	@bash scripts/check_clean_tree.sh after $(RELEASE)/tree-status

# Coverage-guided fuzzers (tests/fuzz/fuzz_engine.cc).  Run one with a memory bound, so that
# an allocation a corrupt size drives past 512 MB is a finding, e.g.
#   build/fuzz/tests-bin/object_fuzz -malloc_limit_mb=512 -rss_limit_mb=2048 \
#     -max_total_time=600 CORPUS_DIR tests/fuzz/corpus/object
# (CORPUS_DIR, a new empty folder, collects what the run finds).
FUZZ_FLAGS := -malloc_limit_mb=512 -rss_limit_mb=2048
fuzz: deps
	cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTOOLCHAIN_FUZZ=ON -DTOOLCHAIN_SANITIZE=ON -DTOOLCHAIN_TESTS=ON
	cmake --build $(FUZZ) -j $(JOBS)
	@echo "run: $(FUZZ)/tests-bin/object_fuzz $(FUZZ_FLAGS) CORPUS_DIR tests/fuzz/corpus/object"

clean:
	rm -rf build stage
