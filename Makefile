APP ?= tolvani
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
SOURCES = $(shell find apps engine games localization platform shell tests tools widgets \
  -name languages -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
CTEST = ctest --parallel $(JOBS) --output-on-failure --no-tests=error

.PHONY: run build test tour bench sanitize lint check-window format install packages configure

run: configure
ifeq ($(APP),tolvani)
	cmake --build build --target tolvani
	build/bin/tolvani
else
	cmake --build build --target tolvani-legacy
	build/bin/tolvani-legacy $(APP)
endif

build: configure
	cmake --build build --target tolvani tolvani-legacy drive bench

test: configure
	cmake --build build
	$(CTEST) --test-dir build

tour: configure
	cmake --build build --target tour
	rm -rf build/tour
	build/bin/tour build/tour

bench: configure
	cmake --build build --target bench
	build/bin/bench

lint: configure
	@clang-format --dry-run --Werror $(SOURCES)
	tools/check_layers.py
	@printf '%s\n' $(filter-out %_test.cpp,$(filter %.cpp,$(SOURCES))) | \
	  xargs -P $(JOBS) -n 4 clang-tidy -p build --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 | \
	  { ! grep -v ' generated\.$$'; }

check-window: build
	xvfb-run --auto-servernum --server-args='-screen 0 1280x1200x24' tests/window_check.sh build/bin

sanitize: packages
	cmake --preset sanitize
	cmake --build build/sanitize
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/leak_suppressions.txt:print_suppressions=0 $(CTEST) --test-dir build/sanitize

format: packages
	@clang-format -i $(SOURCES)

install: build
	cmake --install build --prefix $(PREFIX)

packages:
	@tools/install_packages.sh

configure: packages
	@test -f build/build.ninja || cmake --preset release
