#!/usr/bin/env bash
# Builds the one sanitized build every Linux test and fuzz target comes from (build/test): clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzer's coverage hooks, warnings as errors.
# The core is compiled once for both; ccache, where present, keeps a rebuild short.
#   scripts/build-test.sh [TARGET...]     every target without one
# Prints the build's folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh linux >&2

build=build/test
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths under the checkout hashed as relative ones: another clone or work tree hits the cache.
  export CCACHE_BASEDIR=$PWD
fi
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORIS_SANITIZE=ON \
  -DKORIS_FUZZ=ON -DKORIS_WERROR=ON "${launcher[@]}" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}" >&2
echo "$build"
