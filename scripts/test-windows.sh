#!/usr/bin/env bash
# Builds the core, koris2nv-cli.exe, the window koris2nv.exe and the tests for 64-bit Windows
# (scripts/build-windows.sh) and runs the tests under Wine; then converts the bundled sample and
# the bundled boring exchange file with koris2nv-cli.exe and with the Linux koris2nv-cli given,
# each from a fresh copy of the sample's data folder, and compares every byte they write (the
# output files and both dictionaries).
#   scripts/test-windows.sh LINUX_KORIS2NV_CLI
set -euo pipefail
cd "$(dirname "$0")/.."
linux_cli=$(realpath "$1")
scripts/ensure-packages.sh windows-screen
# The tests of the native window make windows, and Wine ties its desktop to the display of the
# first program that needs one: every Wine program of this script runs on one virtual X display.
if [ -z "${KORIS_WINDOWS_DISPLAY:-}" ]; then
  exec env KORIS_WINDOWS_DISPLAY=1 xvfb-run --auto-servernum "$PWD/scripts/test-windows.sh" \
    "$linux_cli"
fi
build=$(scripts/build-windows.sh)
source scripts/wine-env.sh
trap wine_env_stop EXIT
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# The same sample through both programs, each run from a folder of its own beside the sample,
# where it leaves its marker.
source scripts/sample-runs.sh
trap 'rm -rf "$sample_scratch"; wine_env_stop' EXIT
# The same for the bundled boring exchange file, whose import reads XML with each system's parser.
different=0
for sample_source in sample.jdf BED0001.XML; do
  sample_prepare
  cp "$linux_cli" "$sample_run/program/"
  sample_convert_linux "$sample_run/program/koris2nv-cli"
  sample_keep "linux-$sample_source"
  sample_prepare
  cp "$build/bin/koris2nv-cli.exe" "$sample_run/program/"
  sample_convert_windows "$sample_run/program/koris2nv-cli.exe"
  sample_keep "windows-$sample_source"
  sample_compare "linux-$sample_source" "windows-$sample_source"
  echo "Windows and Linux conversions of $sample_source: $((sample_compared - sample_different)) passed, $sample_different failed"
  different=$((different + sample_different))
done
[ "$different" -eq 0 ]
