#!/usr/bin/env bash
# Builds the program and opens the window. Without a settings file of its own it starts on the
# bundled sample (see scripts/prepare-sample.sh); without a display it converts that sample
# from the command line instead.
set -euo pipefail
caller="$PWD"
cd "$(dirname "$0")"
scripts/ensure-packages.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKORIS_TESTS=OFF \
  -DKORIS_BIN_DIR="$PWD/build/bin" >/dev/null
cmake --build build/release -j"$(nproc)"
bin="$PWD/build/bin"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  sample="$(scripts/prepare-sample.sh)"
  output="$sample/output"
  echo "No display: converting the bundled sample with koris2nv-cli."
  XDG_CONFIG_HOME="$sample/config" "$bin/koris2nv-cli" --yes "$sample/sample.jdf" "$output"
  echo "The converted files are in $output:"
  ls "$output"
  exit 0
fi

settings="${XDG_CONFIG_HOME:-$HOME/.config}/koris2nv/ZovrinV5.ini"
if [ -s "$settings" ]; then
  cd "$caller"
  exec "$bin/koris2nv"
fi
sample="$(scripts/prepare-sample.sh)"
echo "No settings file at $settings: starting on the bundled sample in $sample."
cd "$sample"
XDG_CONFIG_HOME="$sample/config" exec "$bin/koris2nv"
