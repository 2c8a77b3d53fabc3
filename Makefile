# make run  - installs what is missing, builds, starts Brontex
# make test - installs what is missing, builds, runs every test headless
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_EXTRA ?=

.PHONY: all deps configure build bench run test clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_EXTRA)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# the web browser's engine refuses its sandbox as root (this machine runs make as root)
# the benchmarks (bench/README.md); not part of build or test
bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bx_benches

run: build
	@if [ "$$(id -u)" = 0 ] && [ -z "$$QTWEBENGINE_CHROMIUM_FLAGS" ]; then \
	  export QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox; fi; ./$(BUILD_DIR)/bin/brontex

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
