#!/usr/bin/env bash
# Builds each configuration once and runs every test: the Linux build under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets, the Windows build under Wine and its setup program.
# The three builds run side by side, so the two cores stay busy, and the tests after them; every
# phase prints its time, and a table at the end names the slowest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/phase-times.sh
KORIS_PHASE_TIMES=$(mktemp)
export KORIS_PHASE_TIMES
trap 'phase_stop_behind; phase_table; rm -f "$KORIS_PHASE_TIMES"*' EXIT

phase "packages" scripts/ensure-packages.sh linux windows windows-screen

# The three builds side by side: the core, koris2nv-cli.exe, the window koris2nv.exe and their
# tests for Windows, optimised as the setup ships them; the fuzz targets with clang; the Linux
# build with the sanitizers. The tests then run on a quiet machine: some count what a process
# manages within its time.
phase_behind "windows: build" scripts/build-windows.sh
phase_behind "fuzz: build" scripts/fuzz.sh --build-only
build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORIS_SANITIZE=ON -DKORIS_WERROR=ON >/dev/null
phase "linux: build" cmake --build "$build" -j"$(nproc)"
phase_join "windows: build"
phase_join "fuzz: build"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
phase "linux: tests" ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# The Windows tests under Wine, and the bundled sample converted by both builds to the same bytes.
phase "windows: tests" scripts/test-windows.sh "$build/bin/koris2nv-cli"

# Fuzzing: the data-file reader, a whole run, the exchange import and a call of the command line,
# each for a short bounded time, the kept failing inputs first; a finding fails the tests. It runs
# beside the setup's check, which mostly waits on Wine.
phase_behind "fuzz: run" scripts/fuzz.sh 20

# The Windows setup program made, installed for the user and uninstalled under Wine, and the
# installed koris2nv-cli.exe converting the sample as the Linux build does.
phase "windows: setup" scripts/test-windows-setup.sh "$build/bin/koris2nv-cli"
phase_join "fuzz: run"
