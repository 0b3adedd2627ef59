# Glyphwell: `make run` builds and starts the program, `make test` builds and runs every test.
# Both install missing Debian packages first (scripts/install-deps.sh): `make run`, `make install`
# and `make deb` only what building and running need, `make test`, `make bench` and `make fuzz`
# also what the tests need.

SANITIZE ?= 0
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize
# Line tables are all a sanitizer's report needs, and cost a quarter less to compile than full
# debug information.
CMAKE_FLAGS += -DGLYPHWELL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
	-DGLYPHWELL_BENCH=OFF
else
BUILD ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

# What is installed: the two programs, the printing module and the files the desktop needs; no
# tests, no benchmarks.
PROGRAM_TARGETS = glyphwell glyphwell-printing glyphwell-cli glyphwell-icons glyphwell-man glyphwell-changelog \
	glyphwell-cli-documents-files

.PHONY: all deps test-deps configure build program run test install deb bench fuzz clean

all: build

deps:
	@./scripts/install-deps.sh

test-deps:
	@./scripts/install-deps.sh --test

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=$(PREFIX)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

program: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAM_TARGETS)

run: program
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "Glyphwell needs a graphical display, and none is set (DISPLAY is empty)."; \
	    echo "Start it on a desktop, or under a virtual one:  xvfb-run -a make run"; \
	    exit 1; \
	fi
	$(BUILD)/app/glyphwell

# A build tree first configured without the test packages learns of them here.
test: test-deps configure
	@[ -f $(BUILD)/tests/fonts.conf ] || cmake -S . -B $(BUILD) -DGLYPHWELL_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

install: program
	cmake --install $(BUILD) --prefix $(PREFIX)

# An installable Debian package of the program, in $(BUILD)/packages/.
deb: program
	cd $(BUILD) && cpack -G DEB -B packages

bench: test-deps configure
	@[ -f $(BUILD)/tests/fonts.conf ] || cmake -S . -B $(BUILD) -DGLYPHWELL_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS) --target glyphwell-bench glyphwell glyphwell-startup-probe glyphwell-startup-floor
	FONTCONFIG_FILE=$(CURDIR)/$(BUILD)/tests/fonts.conf $(BUILD)/bench/glyphwell-bench
	python3 bench/startup.py --build $(BUILD)

# libFuzzer targets in a clang build of their own; each runs FUZZ_SECONDS from its corpus.
FUZZ_SECONDS ?= 30
fuzz: test-deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHWELL_FUZZ=ON -DGLYPHWELL_TESTS=OFF -DGLYPHWELL_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target glyphwell-fuzzers
	./scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-sanitize build-fuzz
