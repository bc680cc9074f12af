# SPDX-License-Identifier: GPL-3.0-or-later
# Calvetra: each target installs what it needs on Debian 12 (scripts/install-deps), configures
# its own build folder under build/, builds and runs.
#   make run     build build/release and start the game from its program folder
#   make test    format check; sanitised, warnings-as-errors build in build/test; all tests;
#                then the unit tests optimised (build/test-optimised) and the solver's tests
#                without the code chosen by the processor's instructions (build/test-portable)
#   make bench   the package's build (see package) in build/bench; runs every benchmark program
#   make fuzz    clang build in build/fuzz; runs every fuzz target (fuzz/run)
#   make package Debian's build in build/package; a Debian package, listed and checked, then
#                built again from nothing and compared byte for byte
#                (MAINTAINER="Name <mail>" sets its Maintainer; without it a placeholder)

SHELL := /bin/bash
JOBS := $(shell nproc)
CMAKE_GENERATOR := -G Ninja

# The sanitised test build also runs programs while it builds (test discovery), so the same
# options apply to the build and to ctest. Suppressions cover system libraries only.
SANITIZER_ENV := \
	ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	QT_QPA_PLATFORM=offscreen

.PHONY: run test bench fuzz package format clean

run:
	scripts/install-deps run
	cmake -S . -B build/release $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCALVETRA_TESTS=OFF -DCALVETRA_BENCH=OFF
	cmake --build build/release -j $(JOBS)
	cd build/release/bin && ./Calvetra

# Each test runs with a home and temporary folder of its own (tests/support/own-home). The run
# as a whole is given empty ones in build/test, which must still be empty when it ends: so no
# test reaches the home of whoever runs make test, nor leaves a file in its temporary folder.
TEST_RUN_HOME = $(CURDIR)/build/test/run-home
test: export HOME = $(TEST_RUN_HOME)
test: export XDG_CONFIG_HOME = $(TEST_RUN_HOME)/.config
test: export XDG_DATA_HOME = $(TEST_RUN_HOME)/.local/share
test: export XDG_CACHE_HOME = $(TEST_RUN_HOME)/.cache
test: export XDG_STATE_HOME = $(TEST_RUN_HOME)/.local/state
test: export TMPDIR = $(CURDIR)/build/test/run-tmp

test:
	rm -rf "$$HOME" "$$TMPDIR" && mkdir -p "$$HOME" "$$TMPDIR"
	scripts/install-deps test
	@# The layout and licence lines first: a fault there is found before the long build.
	scripts/check-format
	cmake -S . -B build/test $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
		-DCALVETRA_SANITIZE=ON -DCALVETRA_STRICT=ON -DCALVETRA_BENCH=ON
	$(SANITIZER_ENV) cmake --build build/test -j $(JOBS)
	@# A test that hangs fails after five minutes instead of holding up the run.
	cd build/test && $(SANITIZER_ENV) ctest --output-on-failure --timeout 300 -j $(JOBS)
	@# The unit tests once more at full optimisation with warnings as errors, where a fault that
	@# shows only at speed shows (no end-to-end tests, no benchmarks).
	cmake -S . -B build/test-optimised $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Release \
		-DCALVETRA_STRICT=ON -DCALVETRA_BENCH=OFF -DCALVETRA_E2E=OFF
	cmake --build build/test-optimised -j $(JOBS)
	cd build/test-optimised && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j $(JOBS)
	@# The code for every processor alone, through the solver's tests (equivalence, known counts).
	cmake -S . -B build/test-portable $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Release \
		-DCALVETRA_STRICT=ON -DCALVETRA_BENCH=OFF -DCALVETRA_E2E=OFF -DCALVETRA_PORTABLE=ON
	cmake --build build/test-portable -j $(JOBS) --target test_solver
	QT_QPA_PLATFORM=offscreen build/test-portable/bin/test_solver --gtest_brief=1
	@Left=$$(find "$$HOME" "$$TMPDIR" -mindepth 1); [ -z "$$Left" ] || \
		{ echo "make test: written outside the tests' own folders:"; echo "$$Left"; exit 1; }
	@echo "make test: the run's home and temporary folder are as empty as they began"

bench:
	scripts/install-deps bench
	cmake -S . -B build/bench $(CMAKE_GENERATOR) $(SHIPPED_BUILD) \
		-DCALVETRA_TESTS=OFF -DCALVETRA_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@# Every program and the callgrind count judge their own targets ("met" or "missed" on a line
	@# of their own) and fail when one is missed; all run, then the first failure decides.
	@Found=0; Failed=""; \
	for B in $$(find build/bench/bin -maxdepth 1 -type f -perm -u+x ! -name Calvetra | sort); do \
		Found=1; echo "== $$B"; QT_QPA_PLATFORM=offscreen "$$B" || Failed="$$Failed $$B"; \
	done; \
	if [ $$Found = 0 ]; then echo "make bench: no benchmark programs in build/bench/bin"; exit 1; fi; \
	echo "== bench/SolverCallgrind.sh"; bench/SolverCallgrind.sh build/bench || Failed="$$Failed SolverCallgrind"; \
	if [ -n "$$Failed" ]; then echo "make bench: targets missed or runs failed in:$$Failed"; exit 1; fi; \
	echo "make bench: every target met"

fuzz:
	scripts/install-deps fuzz
	@test -x fuzz/run || { echo "make fuzz: fuzz/run is missing"; exit 1; }
	fuzz/run

# Built with the flags Debian builds its packages with (dpkg-buildflags, all hardening), and
# warnings as errors: an optimised build sees what the test build cannot.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
# As Debian builds: CMake's build type None adds no flags of its own to dpkg-buildflags' (a
# Release type would put its -O3 after their -O2). The package ships this build and make bench
# measures it.
SHIPPED_BUILD = -DCMAKE_BUILD_TYPE=None \
	-DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	-DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)"
package:
	scripts/install-deps package
	cmake -S . -B build/package $(CMAKE_GENERATOR) $(SHIPPED_BUILD) \
		-DCALVETRA_TESTS=OFF -DCALVETRA_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr \
		-DCALVETRA_STRICT=ON $(if $(MAINTAINER),-DCALVETRA_MAINTAINER="$(MAINTAINER)")
	cmake --build build/package -j $(JOBS)
	rm -f build/package/calvetra_*.deb
	cd build/package && cpack -G DEB
	scripts/check-package build/package/calvetra_*.deb
	@# Reproducible: everything compiled and packaged again gives the same bytes.
	scripts/check-reproducible build/package $(JOBS)

format:
	scripts/check-format --fix

clean:
	rm -rf build
