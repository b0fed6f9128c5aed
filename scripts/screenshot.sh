#!/usr/bin/env bash
# Opens the window on the bundled sample under a virtual X display and photographs the screen:
# build/screenshot.png as it opens, build/screenshot-question.png with the question box a run
# into a missing folder asks (its Yes and No in Japanese), build/screenshot-drawing.png with the
# drawing's window that File1's context menu opens on the sample, and build/screenshot-batch.png
# in the middle of several files: a folder of copies of the sample opened with the window and
# converted, the file in hand on the status line and the progress bar beside it. Then the same
# for the native window of the Windows build under Wine: build/screenshot-windows.png,
# build/screenshot-windows-question.png and build/screenshot-windows-batch.png, that window on a
# monitor of 150 %: build/screenshot-windows-150.png, and its drawing window that File1's menu
# opens on the sample: build/screenshot-windows-drawing.png. Then the pictures the documentation
# shows are copied into docs/images/, cropped to the windows they show; last, the sample's first
# PDF page and the soil patterns are drawn there by scripts/sheet-pictures.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh
scripts/ensure-packages.sh windows
scripts/ensure-packages.sh windows-screen

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKORIS_TESTS=OFF \
  -DKORIS_BIN_DIR="$PWD/build/bin" >/dev/null
cmake --build build/release -j"$(nproc)" --target koris2nv koris2nv-cli
sample="$(scripts/prepare-sample.sh)"
shots="$PWD/build"
window="$PWD/build/bin/koris2nv"

# COUNT copies of the sample for the pictures of several files. The window starts in their folder
# and is opened with it, so Text1 names the files and each goes into a folder of its own beside
# them, which the run asks to make.
batch="$sample/batch"
fresh_batch() {
  rm -rf "$batch"
  mkdir -p "$batch"
  for i in $(seq -w 1 "$1"); do cp "$sample/sample.jdf" "$batch/B-$i.jdf"; done
}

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

# The drawing of the sample, as a right-click on its file in File1 and the menu's second entry
# open it, on a larger screen so that the window shows more of it. File1's first row is found
# from where the centred window stands.
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  cd "$1"
  XDG_CONFIG_HOME="$1/config" QT_QPA_PLATFORM=xcb "$2" &
  window=$!
  sleep 3
  eval "$(xdotool search --onlyvisible --name "^KORIS" getwindowgeometry --shell)"
  xdotool mousemove $((X + 58)) $((Y + 148)) click 1 click 3
  sleep 1
  xdotool key Down Down Return
  sleep 2
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$3/screenshot-drawing.png"
  xdotool key Escape
  kill "$window"
' screenshot "$sample" "$window" "$shots"
echo "Saved $shots/screenshot-drawing.png"

# The run button, then Yes (the question's default) to making the files' folders. A file takes
# some 30 ms, so 300 still convert a second later.
fresh_batch 300
xvfb-run --auto-servernum --server-args="-screen 0 800x600x24" bash -c '
  set -euo pipefail
  cd "$1"
  XDG_CONFIG_HOME="$2/config" QT_QPA_PLATFORM=xcb "$3" "$1" &
  window=$!
  sleep 3
  xdotool mousemove 329 473 click 1
  sleep 1
  xdotool key Return
  sleep 1
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$4/screenshot-batch.png"
  kill "$window"
' screenshot "$batch" "$sample" "$window" "$shots"
rm -rf "$batch"
echo "Saved $shots/screenshot-batch.png"

# The Windows build's window. Its Japanese texts need a Japanese locale (the Yes and No of the
# question box) and fonts that hold Japanese in place of the ones the system asks for; the locale
# is made under build/, so nothing outside it changes. The Wine prefix is one of its own, whose
# system folder holds the sample's settings.
winbuild="$PWD/$(scripts/build-windows.sh koris2nv)"
export LOCPATH="$PWD/build/windows/locale"
[ -d "$LOCPATH/ja_JP.UTF-8" ] || { mkdir -p "$LOCPATH"; localedef -i ja_JP -f UTF-8 "$LOCPATH/ja_JP.UTF-8"; }
export LANG=ja_JP.UTF-8
export KORIS_WINEPREFIX="$PWD/build/windows/screen-prefix"
source scripts/wine-env.sh
trap wine_env_stop EXIT
for font in 'MS UI Gothic' 'MS Shell Dlg' 'MS Shell Dlg 2' 'Tahoma' 'MS Gothic' 'MS PGothic'; do
  "$WINE64" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /d 'Noto Sans CJK JP' /f \
    >/dev/null 2>&1
done
cp "$sample/config/koris2nv/ZovrinV5.ini" "$WINEPREFIX/drive_c/windows/system32/"
# The density of a plain monitor (the picture at 150 % below sets another).
"$WINE64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null

# Inside an 800x600 Wine desktop the window stands centred below its title bar, so its controls
# are at the places of the Qt window's, the title bar lower.
xvfb-run --auto-servernum --server-args="-screen 0 800x600x24" bash -c '
  set -euo pipefail
  shoot() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$1"; }
  cd "$1"
  "$WINE64" explorer /desktop=koris2nv,800x600 "$2" &
  # The first window after a fresh wineserver takes several seconds.
  sleep 15
  shoot "$3/screenshot-windows.png"
  xdotool mousemove 155 244 click 1
  xdotool mousemove 600 168 click 1 key End type "\\NEWFOLDER"
  xdotool mousemove 329 484 click 1
  sleep 2
  # The box has a visual of its own here too: it is pasted in, where xwininfo places it (inside
  # the Wine desktop xdotool counts the desktop'"'"'s offset twice).
  box=$(xdotool search --name "^koris2nv\$" | tail -n 1)
  X=$(xwininfo -id "$box" | sed -n "s/.*Absolute upper-left X: *//p")
  Y=$(xwininfo -id "$box" | sed -n "s/.*Absolute upper-left Y: *//p")
  xwd -root -silent | xwdtopnm 2>/dev/null > "$3/screen.pnm"
  xwd -id "$box" -silent | xwdtopnm 2>/dev/null > "$3/box.pnm"
  pnmpaste "$3/box.pnm" "$X" "$Y" "$3/screen.pnm" | pnmtopng > "$3/screenshot-windows-question.png"
  rm -f "$3/screen.pnm" "$3/box.pnm"
  xdotool key Escape
  "$WINESERVER" -k
' screenshot "$sample" "$winbuild/bin/koris2nv.exe" "$shots"
echo "Saved $shots/screenshot-windows.png and $shots/screenshot-windows-question.png"

# Wine's edit box draws nothing of a line of some 40 quoted names or more, so Text1 is given 30,
# which convert in well under a second: the shot comes at once.
fresh_batch 30
xvfb-run --auto-servernum --server-args="-screen 0 800x600x24" bash -c '
  set -euo pipefail
  cd "$1"
  "$WINE64" explorer /desktop=koris2nv,800x600 "$2" "$1" &
  sleep 15
  xdotool mousemove 329 484 click 1
  sleep 1
  xdotool key Return
  sleep 0.2
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$3/screenshot-windows-batch.png"
  "$WINESERVER" -k
' screenshot "$batch" "$winbuild/bin/koris2nv.exe" "$shots"
rm -rf "$batch"
echo "Saved $shots/screenshot-windows-batch.png"

# The native window on a monitor of 150 %: Wine's density 144 DPI, which a program reads when it
# starts. The window lays itself out for it (the manifest says it can), so its text is drawn
# sharp at that size and no control is cut off.
"$WINE64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
"$WINESERVER" -k
xvfb-run --auto-servernum --server-args="-screen 0 1100x860x24" bash -c '
  set -euo pipefail
  cd "$1"
  "$WINE64" explorer /desktop=koris2nv,1100x860 "$2" &
  sleep 15
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$3/screenshot-windows-150.png"
  "$WINESERVER" -k
' screenshot "$sample" "$winbuild/bin/koris2nv.exe" "$shots"
"$WINE64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null
echo "Saved $shots/screenshot-windows-150.png"

# The native window's drawing of the sample, opened by File1's menu (its second entry) on
# sample.jdf. The desktop is larger, so the drawing window shows what it does with the room of a
# monitor; the main window stands centred in it, 240 and 180 pixels further than in the 800x600
# one.
"$WINESERVER" -k
xvfb-run --auto-servernum --server-args="-screen 0 1280x960x24" bash -c '
  set -euo pipefail
  cd "$1"
  "$WINE64" explorer /desktop=koris2nv,1280x960 "$2" &
  sleep 15
  xdotool mousemove 395 424 click 3
  sleep 1
  xdotool key Down Down Return
  sleep 4
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$3/screenshot-windows-drawing.png"
  "$WINESERVER" -k
' screenshot "$sample" "$winbuild/bin/koris2nv.exe" "$shots"
echo "Saved $shots/screenshot-windows-drawing.png"

# The pictures docs/ shows, cropped of the empty screen around the windows (pnmcrop takes the
# corners' colour for the background) so that they stay small enough to commit.
mkdir -p docs/images
for name in screenshot screenshot-question screenshot-batch screenshot-drawing \
  screenshot-windows screenshot-windows-drawing screenshot-windows-150; do
  pngtopnm "$shots/$name.png" | pnmcrop 2>/dev/null | pnmtopng -compression 9 2>/dev/null \
    > "docs/images/$name.png"
done
echo "Copied the documentation's pictures into docs/images/"

# Beside the windows, the sheet as it prints: the sample's first PDF page and the soil patterns.
scripts/sheet-pictures.sh build/bin/koris2nv-cli
