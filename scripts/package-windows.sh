#!/usr/bin/env bash
# Builds koris2nv.exe (the window) and koris2nv-cli.exe for 64-bit Windows (MinGW-w64, runtime
# linked in) and makes, in build/dist/,
#   koris2nv-<version>-win64.zip    both programs and a Japanese and English read-me
#   koris2nv-<version>-setup.exe    a setup program that installs them for the current user
#                                   (NSIS, packaging/windows/koris2nv.nsi)
# Prints the two paths.
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "package-windows.sh: $*" >&2; exit 1; }

# The build the Windows tests run on: on Windows the window is the native one, target koris2nv.
build=$(scripts/build-windows.sh koris2nv-cli koris2nv) ||
  fail "the Windows build has no window koris2nv.exe (target koris2nv) or it did not build"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

name="koris2nv-$version-win64"
stage="build/dist/$name"
setup="build/dist/koris2nv-$version-setup.exe"
rm -rf "$stage" "build/dist/$name.zip" "$setup"
mkdir -p "$stage"
cp "$build/bin/koris2nv.exe" "$build/bin/koris2nv-cli.exe" "$stage/"
# The read-me in CR LF, as Windows editors expect.
sed "s/@PROJECT_VERSION@/$version/g; s/\$/\r/" packaging/windows/README.txt >"$stage/README.txt"
(cd build/dist && cmake -E tar cf "$name.zip" --format=zip "$name")

# The setup's menu entry is named and described as the Linux desktop entry is, the data files'
# type as the Linux MIME type.
nsis_string() { sed 's/\$/$$/g; s/"/$\\"/g'; }
desktop_entry() { sed -n "s/^$1=//p" packaging/linux/koris2nv.desktop | nsis_string; }
mime_comment() { sed -n "s|^ *<comment$1>\(.*\)</comment>\$|\1|p" packaging/linux/koris2nv-jdf.xml | nsis_string; }
defines="$build/koris2nv-setup.nsh"
{
  echo "!define VERSION \"$version\""
  echo "!define STAGE \"$PWD/$stage\""
  echo "!define OUTFILE \"$PWD/$setup\""
  echo "!define NAME_EN \"$(desktop_entry 'Name')\""
  echo "!define NAME_JA \"$(desktop_entry 'Name\[ja\]')\""
  echo "!define COMMENT_EN \"$(desktop_entry 'Comment')\""
  echo "!define COMMENT_JA \"$(desktop_entry 'Comment\[ja\]')\""
  echo "!define JDF_TYPE_EN \"$(mime_comment '')\""
  echo "!define JDF_TYPE_JA \"$(mime_comment ' xml:lang="ja"')\""
} >"$defines"
# -WX: a warning fails the setup as it fails the build.
makensis_log=$(makensis -V2 -WX -INPUTCHARSET UTF8 "-DDEFINES=$PWD/$defines" \
  packaging/windows/koris2nv.nsi 2>&1) || { echo "$makensis_log" >&2; fail "makensis failed"; }
rm -rf "$stage"
echo "build/dist/$name.zip"
echo "$setup"
