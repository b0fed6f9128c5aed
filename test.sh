#!/usr/bin/env bash
# Builds each configuration once and runs every test: the Linux build under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets, the Windows build under Wine and its setup program.
# The Windows build and the fuzzing run beside the Linux phases, so the two cores stay busy; every
# phase prints its time, and a table at the end names the slowest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/phase-times.sh
KORIS_PHASE_TIMES=$(mktemp)
export KORIS_PHASE_TIMES
trap 'phase_stop_behind; phase_table; rm -f "$KORIS_PHASE_TIMES"*' EXIT

phase "packages" scripts/ensure-packages.sh linux windows windows-screen

# The core, koris2nv-cli.exe, the window koris2nv.exe and their tests for Windows, optimised as the
# setup ships them.
phase_behind "windows: build" scripts/build-windows.sh

build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORIS_SANITIZE=ON -DKORIS_WERROR=ON >/dev/null
phase "linux: build" cmake --build "$build" -j"$(nproc)"

# Fuzzing with clang: the data-file reader, a whole run, the exchange import and a call of the
# command line, each for a short bounded time; the kept failing inputs run first. A finding fails
# the tests.
phase_behind "fuzz" scripts/fuzz.sh 20

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
phase "linux: tests" ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
phase_join "windows: build"

# The Windows tests under Wine, and the bundled sample converted by both builds to the same bytes.
phase "windows: tests" scripts/test-windows.sh "$build/bin/koris2nv-cli"

# The Windows setup program made, installed for the user and uninstalled under Wine, and the
# installed koris2nv-cli.exe converting the sample as the Linux build does.
phase "windows: setup" scripts/test-windows-setup.sh "$build/bin/koris2nv-cli"
phase_join "fuzz"
