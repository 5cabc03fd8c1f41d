SOURCES = $(shell find $(wildcard src tests tools benchmarks) -name '*.h' -o -name '*.cpp')

.PHONY: build run test bench sanitize format check-format packages

build:
	cmake --preset release
	cmake --build --preset release

run: packages
	$(MAKE) build
	build/release/tetherspear

test: packages
	$(MAKE) check-format build
	ctest --preset release --parallel $$(nproc)

bench: packages
	$(MAKE) build
	build/release/benchmarks

sanitize: packages
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize --parallel $$(nproc)

format:
	@clang-format -i $(SOURCES)

check-format:
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@scripts/install-packages
