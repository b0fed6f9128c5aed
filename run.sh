#!/usr/bin/env bash
# Builds the program and opens the window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/ensure-packages.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKORIS_TESTS=OFF \
  -DKORIS_BIN_DIR="$PWD/build/bin" >/dev/null
cmake --build build/release -j"$(nproc)"
echo "The window is not built yet; build/bin/koris2nv-cli converts from the command line." >&2
exit 1
