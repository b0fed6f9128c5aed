#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh

build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORIS_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# A run makes some of its files on a second thread: the areas that run stages, dictionaries and
# whole conversions again under ThreadSanitizer.
threads=build/test-threads
cmake -S . -B "$threads" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORIS_SANITIZE_THREADS=ON \
  -DKORIS_WINDOW=OFF -DKORIS_BENCH=OFF >/dev/null
thread_areas=(conversion layers observations cli)
cmake --build "$threads" -j"$(nproc)" --target "${thread_areas[@]/%/_tests}"
for area in "${thread_areas[@]}"; do
  TSAN_OPTIONS=halt_on_error=1 "$threads/tests/${area}_tests" --gtest_brief=1
done

# Fuzzing with clang: the data-file reader and a whole run, each for a short bounded time; the
# kept failing inputs run first. A finding fails the tests.
scripts/fuzz.sh 20
