#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh

build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORIS_SANITIZE=ON -DKORIS_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# Fuzzing with clang: the data-file reader, a whole run, the exchange import and a call of the
# command line, each for a short bounded time; the kept failing inputs run first. A finding fails
# the tests.
scripts/fuzz.sh 20

# The core, koris2nv-cli.exe and their tests built for Windows and run under Wine, and the
# bundled sample converted by both builds to the same bytes.
scripts/test-windows.sh "$build/bin/koris2nv-cli"

# The Windows setup program made, installed for the user and uninstalled under Wine, and the
# installed koris2nv-cli.exe converting the sample as the Linux build does.
scripts/test-windows-setup.sh "$build/bin/koris2nv-cli"
