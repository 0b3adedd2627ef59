# Glyphwell: `make run` builds and starts the program, `make test` builds and runs every test.
# Both install missing Debian packages first (scripts/install-deps.sh).

SANITIZE ?= 0
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize
CMAKE_FLAGS += -DGLYPHWELL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DGLYPHWELL_BENCH=OFF
else
BUILD ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

.PHONY: all deps configure build run test install bench fuzz clean

all: build

deps:
	@./scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=$(PREFIX)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "Glyphwell needs a graphical display, and none is set (DISPLAY is empty)."; \
	    echo "Start it on a desktop, or under a virtual one:  xvfb-run -a make run"; \
	    exit 1; \
	fi
	$(BUILD)/app/glyphwell

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target glyphwell-bench glyphwell glyphwell-startup-probe glyphwell-startup-floor
	FONTCONFIG_FILE=$(CURDIR)/$(BUILD)/tests/fonts.conf $(BUILD)/bench/glyphwell-bench
	python3 bench/startup.py --build $(BUILD)

# libFuzzer targets in a clang build of their own; each runs FUZZ_SECONDS from its corpus.
FUZZ_SECONDS ?= 30
fuzz: deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHWELL_FUZZ=ON -DGLYPHWELL_TESTS=OFF -DGLYPHWELL_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target glyphwell-fuzzers
	./scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build build-sanitize build-fuzz
