#!/usr/bin/env bash
# Opens the window on the bundled sample under a virtual X display and photographs the screen:
# build/screenshot.png as it opens, and build/screenshot-question.png with the question box a run
# into a missing folder asks (its Yes and No in Japanese).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKORIS_TESTS=OFF \
  -DKORIS_BIN_DIR="$PWD/build/bin" >/dev/null
cmake --build build/release -j"$(nproc)" --target koris2nv
sample="$(scripts/prepare-sample.sh)"
shots="$PWD/build"
window="$PWD/build/bin/koris2nv"

# Without a window manager the window stands centred on the 800x600 screen, so its controls are
# at fixed places: the file list, the destination box and the run button.
xvfb-run --auto-servernum --server-args="-screen 0 800x600x24" bash -c '
  set -euo pipefail
  shoot() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$1"; }
  cd "$1"
  XDG_CONFIG_HOME="$1/config" QT_QPA_PLATFORM=xcb "$2" &
  window=$!
  sleep 3
  shoot "$3/screenshot.png"
  xdotool mousemove 155 231 click 1
  xdotool mousemove 600 156 click 1 key End type "\\NEWFOLDER"
  xdotool mousemove 329 473 click 1
  sleep 2
  # The box has a visual of its own that a shot of the root leaves black: it is pasted in.
  box=$(xdotool search --onlyvisible --name "^koris2nv\$" | tail -n 1)
  eval "$(xdotool getwindowgeometry --shell "$box")"
  xwd -root -silent | xwdtopnm 2>/dev/null > "$3/screen.pnm"
  xwd -id "$box" -silent | xwdtopnm 2>/dev/null > "$3/box.pnm"
  pnmpaste "$3/box.pnm" "$X" "$Y" "$3/screen.pnm" | pnmtopng > "$3/screenshot-question.png"
  rm -f "$3/screen.pnm" "$3/box.pnm"
  xdotool key Escape
  kill "$window"
' screenshot "$sample" "$window" "$shots"
echo "Saved $shots/screenshot.png and $shots/screenshot-question.png"
