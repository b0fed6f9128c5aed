#!/usr/bin/env bash
# Builds the sanitized Linux build (scripts/build-test.sh) and runs its tests with CTest; a leak
# or undefined behaviour fails the test it happens in.
#   scripts/test-linux.sh [CTEST_ARGS...]    e.g. -R Exchange to run only the tests it matches
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(scripts/build-test.sh)

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"
