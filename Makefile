# The README's two commands are `make run` and `make test`.
JOBS ?= $(shell nproc)
WEB_PORT ?= 8080

.PHONY: setup run test web bench tsan fuzz clean

setup:
	@scripts/setup

run: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target gnatwing
	@scripts/run-game

test: setup
	@cmake --preset test >/dev/null
	@cmake --build --preset test -j $(JOBS)
	@JOBS=$(JOBS) scripts/build-web
	@ctest --preset test -j $(JOBS)
	@cmake --preset test-clang >/dev/null
	@cmake --build --preset test-clang -j $(JOBS)
	@ctest --preset test-clang -j $(JOBS)

# The browser build, served on 127.0.0.1 (the address is printed; Ctrl-C stops it).
web: setup
	@JOBS=$(JOBS) scripts/build-web
	@web/serve --port $(WEB_PORT)

bench: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@scripts/run-benchmarks build/release

tsan: setup
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan -j $(JOBS)
	@ctest --preset tsan -j $(JOBS) -L 'engine|desktop|physics|http|settings|bridges|loading|audio'

fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@scripts/run-fuzz build/fuzz

clean:
	rm -rf build
