APP ?= tolvani
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | grep -v '^localization/languages/')
CTEST = ctest --parallel $(JOBS) --output-on-failure --no-tests=error

.PHONY: run build test tour bench sanitize lint format install packages configure

run: configure
ifeq ($(APP),tolvani)
	cmake --build build --target tolvani
	build/bin/tolvani
else
	cmake --build build --target tolvani-legacy
	build/bin/tolvani-legacy $(APP)
endif

build: configure
	cmake --build build --target tolvani tolvani-legacy drive

test: configure
	cmake --build build
	$(CTEST) --test-dir build

sanitize: packages
	cmake --preset sanitize
	cmake --build build/sanitize
	$(CTEST) --test-dir build/sanitize

format: packages
	@clang-format -i $(wildcard $(SOURCES))

install: build
	cmake --install build --prefix $(PREFIX)

packages:
	@tools/install_packages.sh

configure: packages
	@test -f build/build.ninja || cmake --preset release
