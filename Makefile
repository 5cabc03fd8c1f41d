SOURCES = $(shell find $(wildcard src tests tools benchmarks) -name '*.h' -o -name '*.cpp')

.PHONY: build run test bench sanitize soak format check-format packages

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
	xvfb-run --auto-servernum --server-args="-screen 0 1280x1280x24" build/release/scorecard

sanitize: packages
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize --parallel $$(nproc)

# Every attack at its full count, or only some: make soak ATTACKS="any-disk any-file"
soak: packages
	$(MAKE) build
	cmake --preset sanitize
	cmake --build --preset sanitize
	tools/soak/run $(ATTACKS)

format:
	@clang-format -i $(SOURCES)

check-format:
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@scripts/install-packages
