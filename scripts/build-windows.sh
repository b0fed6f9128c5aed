#!/usr/bin/env bash
# Builds for 64-bit Windows with MinGW-w64, in the one Windows build every script shares
# (build/windows/release): optimised as the setup ships it, with the tests, warnings as errors.
# The tests' programs are listed when CTest runs them, so the build itself needs no Wine.
#   scripts/build-windows.sh [TARGET...]     every target without one
# Prints the build's folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh windows >&2
scripts/build-gtest-windows.sh >&2

build=build/windows/release
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$PWD
fi
cmake -S . -B "$build" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DKORIS_WERROR=ON -DKORIS_WINDOW=ON -DKORIS_TESTS=ON \
  -DKORIS_BENCH=OFF -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchain-mingw64.cmake" \
  -DCMAKE_FIND_ROOT_PATH="$PWD/build/windows/gtest" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}" >&2
echo "$build"
