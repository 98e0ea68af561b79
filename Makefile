# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench sheet clean

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/tikolo $(ARGS)

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 600

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	bench/run.sh $(BUILD)
	@if command -v Xvfb >/dev/null; then bench/window.sh $(BUILD) && bench/frame-gaps.sh $(BUILD) && bench/screen-change.sh $(BUILD) && SCREENS="$${SCREENS:-menu alarm-1 practice}" bench/waiting-idle.sh $(BUILD); else echo "No Xvfb: the window benchmark is skipped"; fi

sheet: build
	@cmake --build $(BUILD) -j $(JOBS) --target sheet
	@echo "Contact sheet in $(BUILD)/sheet/"

clean:
	rm -rf $(BUILD)
