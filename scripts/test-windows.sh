#!/usr/bin/env bash
# Builds the core, koris2nv-cli.exe, the window koris2nv.exe and the tests for 64-bit Windows with
# MinGW-w64 and runs the tests under Wine; then converts the bundled sample with koris2nv-cli.exe
# and with the Linux koris2nv-cli given, each from a fresh copy of the sample's data folder, and
# compares every byte they write (the output files and both dictionaries).
#   scripts/test-windows.sh LINUX_KORIS2NV_CLI
set -euo pipefail
cd "$(dirname "$0")/.."
linux_cli=$(realpath "$1")
scripts/ensure-packages.sh windows
scripts/ensure-packages.sh windows-screen
# The tests of the native window make windows, and Wine ties its desktop to the display of the
# first program that needs one: every Wine program of this script runs on one virtual X display.
if [ -z "${KORIS_WINDOWS_DISPLAY:-}" ]; then
  exec env KORIS_WINDOWS_DISPLAY=1 xvfb-run --auto-servernum "$PWD/scripts/test-windows.sh" \
    "$linux_cli"
fi
scripts/build-gtest-windows.sh
# Before the build: finding the tests already runs the test programs under Wine.
source scripts/wine-env.sh
trap wine_env_stop EXIT

# Optimisation off as in the Linux test build: GCC 12 warns falsely on string concatenation
# when optimising, and warnings are errors here.
build=build/windows/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORIS_WERROR=ON \
  -DKORIS_BENCH=OFF -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchain-mingw64.cmake" \
  -DCMAKE_FIND_ROOT_PATH="$PWD/build/windows/gtest" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# The same sample through both programs, in the same folder one after the other (CNT.TXT holds
# the destination's folder names). Each program runs from a folder of its own in the scratch
# folder, where it leaves its marker; Wine sees the file system's root as Z:.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/korisXXXXXX")
trap 'rm -rf "$scratch"; wine_env_stop' EXIT
drive_z() { printf 'Z:%s' "${1//\//\\}"; }
run="$scratch/run"
for side in linux windows; do
  rm -rf "$run"
  mkdir -p "$run/program"
  cp -R examples/data "$run/data"
  cp examples/sample.jdf "$run/sample.jdf"
  if [ "$side" = linux ]; then
    cp "$linux_cli" "$run/program/"
    (cd "$run" && XDG_CONFIG_HOME="$run/config" program/koris2nv-cli --yes --data-folder data \
      sample.jdf out >/dev/null 2>&1)
  else
    cp "$build/bin/koris2nv-cli.exe" "$run/program/"
    (cd "$run" && "$WINE64" program/koris2nv-cli.exe --yes --data-folder "$(drive_z "$run/data")" \
      "$(drive_z "$run/sample.jdf")" "$(drive_z "$run/out")" >/dev/null 2>&1)
  fi
  mv "$run" "$scratch/$side"
done

compared=0
different=0
for file in "$scratch"/linux/out/* "$scratch"/linux/data/KISHITU.TXT "$scratch"/linux/data/XKISHITU.TXT; do
  other="$scratch/windows/${file#"$scratch"/linux/}"
  compared=$((compared + 1))
  if ! cmp -s "$file" "$other"; then
    echo "differs between Linux and Windows: ${file#"$scratch"/linux/}"
    different=$((different + 1))
  fi
done
[ "$(ls "$scratch/linux/out" | wc -l)" -eq "$(ls "$scratch/windows/out" | wc -l)" ] ||
  { echo "the two programs wrote different files"; different=$((different + 1)); }
echo "Windows and Linux conversions of the sample: $((compared - different)) passed, $different failed"
[ "$different" -eq 0 ]
