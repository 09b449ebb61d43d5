# Thin front over CMake. `make demo` and `make test` are the two commands a newcomer needs.
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local
BUILD  := build/release
ASAN   := build/asan
BENCH  := build/bench
FUZZ   := build/fuzz
ODR    := build/odr
PORTABLE := build/portable
FUZZ_SECONDS ?= 60
DEMO   := build/demo
PACKAGE := build/package
WEB    := build/web
WEB_CMAKE := build/web-cmake
WEB_PORT ?= 8437
RELEASE := build/release-files
WINDOWS := build/windows
WINDOWS_CMAKE := build/windows-cmake
VERSION := $(shell sed -n 's/^project.scnedit VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

.PHONY: all packages build test windows asan-test portable-test odr-check demo bench bench-tool bench-wine fuzz install package release clean web web-demo web-bench

all: build

# What the build needs from Debian, installed first where it is missing.
packages:
	@tools/install-packages.sh

build: packages
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCNEDIT_BIN_DIR=$(CURDIR)/build >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# The page (make web) and the Windows programs (make windows) too: the browser tests compare the
# page with the terminal build, the wine tests the .exe files with the Linux programs.
test: build web windows
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure

asan-test: packages
	@cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DSCNEDIT_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	@cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 ctest -j $(JOBS) --output-on-failure

# The whole suite over the POSIX.1-2008 fallbacks alone (SCNEDIT_PORTABLE_POSIX): the code a Mac or
# a BSD runs, run here. The page's tests are left out: the page has its own file layer's build. So
# are the Windows programs' under wine: they are built over files/windows, and a Linux program's
# lock that wine sees is the one the fallbacks replace, which a Mac never shares with Windows.
portable-test: packages
	@cmake -S . -B $(PORTABLE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCNEDIT_PORTABLE_POSIX=ON >/dev/null
	@cmake --build $(PORTABLE) -j $(JOBS)
	@cd $(PORTABLE) && ctest -j $(JOBS) --output-on-failure -E '^(browser|page|windows|journey[.]wine|e2e[.]wine|package[.]windows)'

# Every program linked as one whole (-flto, unoptimised for speed): a type or a symbol defined two
# ways in two files (the one-definition rule) fails the build instead of working by luck.
odr-check: packages
	@cmake -S . -B $(ODR) -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g0" \
	  "-DCMAKE_CXX_FLAGS=-flto=auto -Werror=odr -Werror=lto-type-mismatch" >/dev/null
	@cmake --build $(ODR) -j $(JOBS)

demo: build
	@rm -rf $(DEMO) && mkdir -p $(DEMO)
	@if [ -x $(BUILD)/make_demo ]; then $(BUILD)/make_demo $(DEMO); fi
	@cd $(DEMO) && ../scnedit

# The editor in a web page: build/web/ (index.html and the compiled editor), with emscripten.
# Tools of the native build make the page's glyphs, its palette and its demo files.
web: packages
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCNEDIT_BIN_DIR=$(CURDIR)/build >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target web_glyphs web_palette make_demo
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_CMAKE) -DCMAKE_BUILD_TYPE=Release \
	  -DSCNEDIT_NATIVE_DIR=$(CURDIR)/$(BUILD) -DSCNEDIT_WEB_DIR=$(CURDIR)/$(WEB) >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_CMAKE) -j $(JOBS)

# The Windows programs, cross-compiled with mingw-w64: build/windows/scnedit.exe, scntool.exe and
# scntool-textconv.exe, and the zip of them with the README and WINDOWS.txt. Optimised for size: half
# the build time of -O3 and a quarter off the zip, with scntool's runs under wine as quick.
windows: packages
	@cmake -S . -B $(WINDOWS_CMAKE) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake \
	  -DCMAKE_BUILD_TYPE=MinSizeRel -DSCNEDIT_WINDOWS_DIR=$(CURDIR)/$(WINDOWS) >/dev/null
	@cmake --build $(WINDOWS_CMAKE) -j $(JOBS)

# Serves build/web on this machine only.
web-demo: web
	@echo "scnedit in the browser: http://127.0.0.1:$(WEB_PORT)/"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB)

# The page's figures in headless Chromium: first screen, key to paint, bytes, memory (make web first).
web-bench: web
	@PYTHONDONTWRITEBYTECODE=1 SCNEDIT_TOOL_DIR=$(CURDIR)/$(BUILD) /usr/bin/python3 tests/browser/web_bench.py

bench: build
	@cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DSCNEDIT_BENCH=ON >/dev/null
	@cmake --build $(BENCH) -j $(JOBS)
	@$(BENCH)/scnedit_bench
	@for m in $(BENCH)/pty_*; do [ -x $$m ] && $$m build/scnedit; done; true

# scntool as whole processes beside /bin/true and xxd: a table of medians and ratios.
bench-tool: build
	@bench/tool_bench.sh $(BUILD) build

# scntool.exe's start under wine beside `cmd /c exit` under wine, in one run.
bench-wine: build windows
	@bench/wine_start.sh $(WINDOWS) $(BUILD)

fuzz:
	@cmake -S . -B $(FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DSCNEDIT_FUZZ=ON -DSCNEDIT_WERROR=OFF >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS) --target $(notdir $(basename $(wildcard fuzz/*_fuzz.cpp)))
	@# Each target grows its own scratch corpus in the build tree from its seeds: fuzz/<target>.seeds, else fuzz/corpus;
	@# fuzz/<target>.options adds its own flags. FUZZ_SECONDS (default 60) is each target's time.
	@for f in $(FUZZ)/*_fuzz; do [ -f $$f ] && [ -x $$f ] || continue; \
	  mkdir -p $(FUZZ)/corpus-$$(basename $$f); \
	  dict=fuzz/$$(basename $$f).dict; [ -f $$dict ] && dict=-dict=$$dict || dict=; \
	  seeds=fuzz/$$(basename $$f).seeds; [ -d $$seeds ] || seeds=fuzz/corpus; \
	  opts=fuzz/$$(basename $$f).options; [ -f $$opts ] && opts=$$(cat $$opts) || opts=; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -max_len=65536 $$opts $$dict $(FUZZ)/corpus-$$(basename $$f) $$seeds || exit 1; \
	done

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package (build/package/scnedit_*.deb) of the programs, manual pages and README,
# installed under /usr; scntool and its map module go in once they are part of the build.
package:
	@cmake -S . -B $(PACKAGE) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
	@targets=scnedit; cmake --build $(PACKAGE) --target help | grep -w scntool >/dev/null && targets="$$targets scntool scntool_map"; \
	  cmake --build $(PACKAGE) -j $(JOBS) --target $$targets
	@cd $(PACKAGE) && cpack -G DEB

# What a user downloads, in build/release-files/: scnedit-VERSION-web.zip, the .deb,
# scnedit-VERSION-win64.zip and SHA256SUMS.
release: web package windows
	@tools/make-release.sh $(VERSION) $(WEB) $(PACKAGE) $(WINDOWS) $(RELEASE)

clean:
	rm -rf build
