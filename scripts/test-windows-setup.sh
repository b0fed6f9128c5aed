#!/usr/bin/env bash
# Makes the Windows setup program (scripts/package-windows.sh) and tries it under Wine as a user
# would run it silently: installs it with /S for a Japanese user, checks the programs, the
# Start-menu entry, the uninstaller's registration and the association of .jdf with the window,
# converts the bundled sample with the installed koris2nv-cli.exe and compares every byte with the
# Linux koris2nv-cli given, then uninstalls with /S and checks that what was installed is gone, the
# marker stays and so does what the user's .jdf key held before. Then once more where another
# program has .jdf: the setup leaves it that program's.
#   scripts/test-windows-setup.sh LINUX_KORIS2NV_CLI
set -euo pipefail
cd "$(dirname "$0")/.."
linux_cli=$(realpath "$1")
setup=$(scripts/package-windows.sh | sed -n '/-setup\.exe$/p')
source scripts/wine-env.sh
source scripts/sample-runs.sh
trap 'rm -rf "$sample_scratch"; wine_env_stop' EXIT
# Wine would otherwise copy the Start-menu entry into the Linux desktop's menu.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"

# The setup and the uninstaller run in Japanese, so the menu entry has its Japanese name. Wine
# maps file names through the Linux locale's character set, so the locale must exist: one of its
# own under build/.
locales=build/windows/locale
if [ ! -d "$locales/ja_JP.UTF-8" ]; then
  mkdir -p "$locales"
  localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" || { rm -rf "$locales"; exit 1; }
fi
japanese=(env LOCPATH="$PWD/$locales" LC_ALL=ja_JP.UTF-8)

windows_folder() { "$WINE64" cmd /c echo "%$1%" | tr -d '\r'; }
unix_path() { "$WINE64" winepath -u "$1" | tr -d '\r'; }
# The string NAME of KEY, or KEY's default string without NAME; nothing where there is none.
reg_string() {
  local which=(/ve)
  [ $# -eq 2 ] && which=(/v "$2")
  "$WINE64" reg query "$1" "${which[@]}" 2>/dev/null | tr -d '\r' |
    sed -n '/^    (Default)    REG_SZ    (value not set)$/d; s/^    .*    REG_SZ    //p'
}
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\koris2nv'
registered() { reg_string "$uninstall_key" "$1"; }
classes='HKCU\Software\Classes'
progid=koris2nv.jdf

program_folder="$(windows_folder LOCALAPPDATA)\\Programs\\koris2nv"
installed=$(unix_path "$program_folder")
menu=$(unix_path "$(windows_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")
menu_entry="$menu/$(sed -n 's/^Name\[ja\]=//p' packaging/linux/koris2nv.desktop).lnk"
release=build/windows/release/bin
case "$installed" in
  "$WINEPREFIX"/?*) ;;
  *) echo "test-windows-setup.sh: the user's programs folder is not in the Wine prefix: $installed" >&2; exit 1 ;;
esac

# What an earlier check that was stopped half-way may have left.
for key in "$uninstall_key" "$classes\\$progid" "$classes\\.jdf"; do
  "$WINE64" reg delete "$key" /f >/dev/null 2>&1 || true
done
rm -rf "$installed" "$menu_entry"

passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then passed=$((passed + 1)); else echo "setup check failed: $what"; failed=$((failed + 1)); fi
}
only_marker_left() { [ "$(ls -A "$installed" 2>/dev/null)" = PATADD.txt ]; }
has_value() { "$WINE64" reg query "$1" /v "$2" >/dev/null 2>&1; }
lacks_value() { ! has_value "$@"; }
no_key() { ! "$WINE64" reg query "$1" >/dev/null 2>&1; }
# The uninstaller works from a copy of itself that goes on after it returned; it drops its
# registration last.
uninstall() {
  check "uninstall with /S" "${japanese[@]}" "$WINE64" "${1//\"/}" /S
  for _ in $(seq 300); do
    [ -z "$(registered UninstallString)" ] && break
    sleep 0.1
  done
  check "uninstaller registration removed" test -z "$(registered UninstallString)"
}

# Another program the user has is offered under Open with for .jdf; that stays.
"$WINE64" reg add "$classes\\.jdf\\OpenWithProgids" /v other.jdf /d '' /f >/dev/null

check "install with /S" "${japanese[@]}" "$WINE64" "$setup" /S
for program in koris2nv.exe koris2nv-cli.exe; do
  check "$program installed in $program_folder" cmp -s "$release/$program" "$installed/$program"
done
check "uninstaller registered" test "$(registered UninstallString)" = "\"$program_folder\\uninstall.exe\""
check "uninstaller installed" test -f "$installed/uninstall.exe"
check "Start-menu entry made" test -f "$menu_entry"
check ".jdf opens with the window" \
  test "$(reg_string "$classes\\$progid\\shell\\open\\command")" = "\"$program_folder\\koris2nv.exe\" \"%1\""
check "several .jdf files open with one verb" \
  test "$(reg_string "$classes\\$progid\\shell\\open" MultiSelectModel)" = Player
check ".jdf files show the program's icon" \
  test "$(reg_string "$classes\\$progid\\DefaultIcon")" = "$program_folder\\koris2nv.exe,0"
check ".jdf is the window's" test "$(reg_string "$classes\\.jdf")" = "$progid"
check "the window under Open with" has_value "$classes\\.jdf\\OpenWithProgids" "$progid"

sample_prepare
cp "$linux_cli" "$sample_run/program/"
sample_convert_linux "$sample_run/program/koris2nv-cli"
sample_keep linux
sample_prepare
check "installed koris2nv-cli.exe converts the sample" \
  sample_convert_windows "$program_folder\\koris2nv-cli.exe"
sample_keep installed
sample_compare linux installed
check "the installed program writes what the Linux one writes" test "$sample_different" -eq 0
check "marker PATADD.txt made beside the installed program" test -f "$installed/PATADD.txt"

# As Settings, Apps does: the registered command.
uninstall "$(registered UninstallString)"
check "installed files removed, the marker kept" only_marker_left
check "Start-menu entry removed" test ! -e "$menu_entry"
check "the file type removed" no_key "$classes\\$progid"
check ".jdf no longer the window's" test -z "$(reg_string "$classes\\.jdf")"
check "the window no longer under Open with" lacks_value "$classes\\.jdf\\OpenWithProgids" "$progid"
check "the other program still under Open with" has_value "$classes\\.jdf\\OpenWithProgids" other.jdf
rm -rf "$installed"

# Where another program has .jdf, the setup adds the window under Open with only, and the
# uninstall leaves .jdf as it found it.
"$WINE64" reg delete "$classes\\.jdf" /f >/dev/null
"$WINE64" reg add "$classes\\.jdf" /ve /d other.jdf /f >/dev/null
check "install with /S beside another program" "${japanese[@]}" "$WINE64" "$setup" /S
check ".jdf stays the other program's" test "$(reg_string "$classes\\.jdf")" = other.jdf
check "the window under Open with beside it" has_value "$classes\\.jdf\\OpenWithProgids" "$progid"
uninstall "$(registered UninstallString)"
check ".jdf still the other program's" test "$(reg_string "$classes\\.jdf")" = other.jdf
check "no Open with left behind" no_key "$classes\\.jdf\\OpenWithProgids"
"$WINE64" reg delete "$classes\\.jdf" /f >/dev/null
rm -rf "$installed"

echo "Windows setup program, installed and uninstalled under Wine: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
