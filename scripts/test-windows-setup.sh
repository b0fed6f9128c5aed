#!/usr/bin/env bash
# Makes the Windows setup program (scripts/package-windows.sh) and tries it under Wine as a user
# would run it silently: installs it with /S for a Japanese user, checks the programs, the
# Start-menu entry and the uninstaller's registration, converts the bundled sample with the
# installed koris2nv-cli.exe and compares every byte with the Linux koris2nv-cli given, then
# uninstalls with /S and checks that what was installed is gone and the marker stays.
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
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\koris2nv'
registered() { "$WINE64" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_SZ *//p"; }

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
"$WINE64" reg delete "$uninstall_key" /f >/dev/null 2>&1 || true
rm -rf "$installed" "$menu_entry"

passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then passed=$((passed + 1)); else echo "setup check failed: $what"; failed=$((failed + 1)); fi
}
only_marker_left() { [ "$(ls -A "$installed" 2>/dev/null)" = PATADD.txt ]; }

check "install with /S" "${japanese[@]}" "$WINE64" "$setup" /S
for program in koris2nv.exe koris2nv-cli.exe; do
  check "$program installed in $program_folder" cmp -s "$release/$program" "$installed/$program"
done
check "uninstaller registered" test "$(registered UninstallString)" = "\"$program_folder\\uninstall.exe\""
check "uninstaller installed" test -f "$installed/uninstall.exe"
check "Start-menu entry made" test -f "$menu_entry"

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
uninstaller=$(registered UninstallString)
check "uninstall with /S" "${japanese[@]}" "$WINE64" "${uninstaller//\"/}" /S
# The uninstaller works from a copy of itself that goes on after it returned; it drops its
# registration last.
for _ in $(seq 300); do
  [ -z "$(registered UninstallString)" ] && break
  sleep 0.1
done
check "uninstaller registration removed" test -z "$(registered UninstallString)"
check "installed files removed, the marker kept" only_marker_left
check "Start-menu entry removed" test ! -e "$menu_entry"
rm -rf "$installed"

echo "Windows setup program, installed and uninstalled under Wine: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
