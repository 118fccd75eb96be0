# Quadrova: the two everyday commands, plus benchmarks.
#   make run    install missing packages, release build, start the program
#   make test   install missing packages, build with ASan+UBSan, run every test
#   make bench  release build of bench/, run every benchmark
#   make fuzz   clang build of the libFuzzer targets in fuzz/, each run FUZZ_SECONDS (default 60)
#   make tidy   clang-tidy over the project's sources (checks in .clang-tidy)
#   make package  the Debian package (CPack DEB) of the release build
#   make serve  release build of quadrova-server, started on http://127.0.0.1:8080
#   make bench-server  load benchmark of quadrova-server beside nginx (wrk, bench/server_load.sh)
JOBS ?= $(shell nproc)
CMAKE_GEN := -G Ninja

.PHONY: run test bench bench-server serve fuzz tidy deps build-release package

deps:
	@bash scripts/install-deps.sh

build-release: deps
	cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DQUADROVA_BUILD_TESTS=OFF
	cmake --build build/release -j $(JOBS)

# The Debian package of the release build: build/release/quadrova_<version>_<arch>.deb
package: build-release
	cmake --build build/release --target package

# The web front end on this machine only; for the school network: quadrova-server --listen 0.0.0.0:8080
serve: deps
	cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DQUADROVA_BUILD_TESTS=OFF
	cmake --build build/release -j $(JOBS) --target quadrova-server
	build/release/bin/quadrova-server --listen 127.0.0.1:8080

run: build-release
	@bash scripts/run-app.sh build/release/bin

test: deps
	cmake -S . -B build/test $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DQUADROVA_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DQUADROVA_BUILD_TESTS=OFF -DQUADROVA_BUILD_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bin/*_bench; do echo "== $$b"; $$b || exit 1; done

# 64 keep-alive connections for 20 s against the server and against nginx serving a small file.
bench-server: deps
	cmake -S . -B build/bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DQUADROVA_BUILD_TESTS=OFF -DQUADROVA_BUILD_BENCH=ON
	cmake --build build/bench -j $(JOBS) --target quadrova-server
	bash bench/server_load.sh build/bench/bin/quadrova-server

FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B build/fuzz $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
		-DQUADROVA_FUZZ=ON -DQUADROVA_SANITIZE=ON -DQUADROVA_BUILD_GUI=OFF -DQUADROVA_BUILD_TESTS=OFF
	cmake --build build/fuzz -j $(JOBS)
	bash fuzz/run.sh build/fuzz/bin $(FUZZ_SECONDS)

# clang-tidy over the program's own sources (not tests, benchmarks or fuzz targets), with the
# compile commands of the test build; headers of the same folders are checked through them.
tidy: deps
	cmake -S . -B build/test $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DQUADROVA_SANITIZE=ON
	run-clang-tidy -p build/test -quiet -j $(JOBS) \
		'$(CURDIR)/(computing/[a-z_]+|computing/core/(numeric|exact)|renderers/[a-z]+|windows/[a-z_]+|cli|server|app|widgets)/[^/]*\.cpp$$'
