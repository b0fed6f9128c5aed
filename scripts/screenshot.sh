#!/usr/bin/env bash
# Opens the window on the bundled sample under a virtual X display, photographs the screen and
# saves it as build/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKORIS_TESTS=OFF \
  -DKORIS_BIN_DIR="$PWD/build/bin" >/dev/null
cmake --build build/release -j"$(nproc)" --target koris2nv
sample="$(scripts/prepare-sample.sh)"
shot="$PWD/build/screenshot.png"
window="$PWD/build/bin/koris2nv"

xvfb-run --auto-servernum --server-args="-screen 0 800x600x24" bash -c '
  set -euo pipefail
  cd "$1"
  XDG_CONFIG_HOME="$1/config" QT_QPA_PLATFORM=xcb "$2" &
  window=$!
  sleep 3
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$3"
  kill "$window"
' screenshot "$sample" "$window" "$shot"
echo "Saved $shot"
