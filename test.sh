#!/usr/bin/env bash
# Builds each configuration once and runs every test: the Linux build under AddressSanitizer and
# UndefinedBehaviorSanitizer with its fuzz targets, the Windows build under Wine and its setup
# program. The two builds run side by side, so the two cores stay busy, and the tests after them;
# every phase prints its time, and a table at the end names the slowest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/phase-times.sh
KORIS_PHASE_TIMES=$(mktemp)
export KORIS_PHASE_TIMES
trap 'phase_stop_behind; phase_table; rm -f "$KORIS_PHASE_TIMES"*' EXIT

phase "packages" scripts/ensure-packages.sh linux windows windows-screen

# The two builds side by side: the core, koris2nv-cli.exe, the window koris2nv.exe and their
# tests for Windows, optimised as the setup ships them; and the one Linux build with the
# sanitizers that the tests and the fuzz targets share. The tests then run on a quiet machine:
# some count what a process manages within its time.
phase_behind "windows: build" scripts/build-windows.sh
phase "linux: build" scripts/build-test.sh
phase_join "windows: build"
build=build/test
phase "linux: tests" scripts/test-linux.sh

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
