# Entry points for playing, testing and benchmarking. CMake presets do the real work.
#   make play ARGS="--headless --seconds 5"

NPROC := $(shell nproc)
RELEASE := build/release
ASAN := build/asan

.PHONY: all deps play test bench fuzz soak kill-test clean configure-release configure-asan build-release build-asan

all: play

deps:
	scripts/install-deps

# Configure only when the build folder is new or the presets changed; Ninja
# re-runs CMake by itself when a CMakeLists.txt changes.
$(RELEASE)/build.ninja: CMakePresets.json | deps
	cmake --preset release

$(ASAN)/build.ninja: CMakePresets.json | deps
	cmake --preset asan

configure-release: $(RELEASE)/build.ninja
configure-asan: $(ASAN)/build.ninja

build-release: configure-release
	cmake --build --preset release --parallel $(NPROC)

build-asan: configure-asan
	cmake --build --preset asan --parallel $(NPROC)

play: build-release
	$(RELEASE)/app/bogwood $(ARGS)

test: build-asan
	ctest --preset asan

bench: build-release
	@set -e; found=0; \
	for exe in $$(find $(RELEASE)/bench -maxdepth 1 -type f -executable 2>/dev/null | sort); do \
	  found=1; echo "== $$exe"; "$$exe"; \
	done; \
	if [ $$found -eq 0 ]; then echo "bench: no benchmark executables in $(RELEASE)/bench"; fi

# libFuzzer targets, built with clang in build/fuzz, each run FUZZ_SECONDS side by side.
FUZZ_SECONDS ?= 600
fuzz: deps
	scripts/fuzz $(FUZZ_SECONDS)

# Long runs of the sanitizer build: every level for 30 game minutes with memory samples, and
# 200 SIGKILLs during autopilot play with a store check after each (ARGS for their options).
soak: build-asan
	scripts/soak $(ARGS)

kill-test: build-asan
	scripts/kill-test $(ARGS)

clean:
	rm -rf build

# The browser build (WebAssembly, WebGL 2): build/web/out holds the page, bogwood.js, .wasm and
# .data, ready for any web server. scripts/web-deps builds its libraries once.
WEB := build/web
PORT ?= 8000
BIND ?= 127.0.0.1

.PHONY: web web-deps web-serve web-test

web-deps:
	scripts/install-deps --web
	scripts/web-deps

$(WEB)/build.ninja: CMakePresets.json | web-deps
	cmake --preset web

web: web-deps $(WEB)/build.ninja
	cmake --build --preset web --parallel $(NPROC)

web-serve: web
	@echo "serving $(WEB)/out on http://$(BIND):$(PORT)/ (BIND=0.0.0.0 for a phone on this network)"
	cd $(WEB)/out && python3 -m http.server $(PORT) --bind $(BIND)

# Plays the page in the system's Chromium, headless, as a phone would (web/test).
web-test: web
	web/test/run $(WEB)/out
