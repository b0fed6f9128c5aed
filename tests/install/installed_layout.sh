#!/usr/bin/env bash
# Installs the build given into a scratch prefix and checks the layout (with the window: the
# desktop entry, the MIME type of *.jdf, the icon at every size), then converts the bundled
# sample with a new soil name from the installed command line: the run completes with exit status 0
# and leaves the marker in the user's system folder, not beside the installed program.
#   installed_layout.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
# No dot in the name: the path check takes a folder name with a dot only in the 8.3 form.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/korisXXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/koris2nv-cli share/man/man1/koris2nv-cli.1 share/koris2nv/examples/sample.jdf \
  share/koris2nv/examples/data/KISHITU.TXT; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
if grep -q '^KORIS_WINDOW:BOOL=ON' "$build/CMakeCache.txt"; then
  for file in bin/koris2nv share/applications/koris2nv.desktop \
    share/icons/hicolor/scalable/apps/koris2nv.svg share/mime/packages/koris2nv-jdf.xml; do
    [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
  done
  # Each drawn size is a PNG of that size (width and height in its header).
  png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
  for size in 16 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/koris2nv.png"
    [ "$(head -c4 "$png" | tail -c3)" = PNG ] && [ "$(png_size "$png")" = "${size}x${size}" ] ||
      { echo "no ${size}x${size} icon"; exit 1; }
  done
  # The desktop entry is valid and takes several files; the MIME type it names is the one the
  # installed XML declares, and the desktop's own tool reads that XML into a database where
  # *.jdf is that type.
  entry="$prefix/share/applications/koris2nv.desktop"
  desktop-file-validate "$entry" || { echo "the desktop entry is not valid"; exit 1; }
  grep -qx 'Exec=koris2nv %F' "$entry" || { echo "the desktop entry takes no files"; exit 1; }
  type=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$entry")
  [ -n "$type" ] || { echo "the desktop entry names no MIME type"; exit 1; }
  update-mime-database "$prefix/share/mime" >/dev/null
  [ -f "$prefix/share/mime/$type.xml" ] || { echo "$type is not in the MIME database"; exit 1; }
  grep -q "^50:$type:\*\.jdf\$" "$prefix/share/mime/globs2" || { echo "*.jdf is not $type"; exit 1; }
fi
"$prefix/bin/koris2nv-cli" --version | grep -q '^koris2nv-cli [0-9]' || { echo "no version"; exit 1; }

# The sample's log with one layer renamed to a name no dictionary holds.
cp -R "$source/examples/data" "$scratch/data"
iconv -f CP932 -t UTF-8 "$source/examples/sample.jdf" >"$scratch/sample.utf8"
python3 - "$scratch/sample.utf8" <<'PY'
import sys
path = sys.argv[1]
lines = open(path, encoding="utf-8").read().split("\n")
start = next(i for i, line in enumerate(lines) if line.startswith("$A"))
lines[start + 2] = "インストール検査土"
open(path, "w", encoding="utf-8").write("\n".join(lines))
PY
iconv -f UTF-8 -t CP932 "$scratch/sample.utf8" >"$scratch/sample.jdf"

export XDG_CONFIG_HOME="$scratch/config"
(cd "$scratch" && "$prefix/bin/koris2nv-cli" --yes --data-folder data sample.jdf out) || {
  echo "the installed run did not complete"
  exit 1
}
grep -q 'インストール検査土' <(iconv -f CP932 -t UTF-8 "$scratch/data/KISHITU.TXT") ||
  { echo "the new name was not registered"; exit 1; }
[ -f "$XDG_CONFIG_HOME/koris2nv/PATADD.txt" ] || { echo "no marker in the system folder"; exit 1; }
[ ! -e "$prefix/bin/PATADD.txt" ] || { echo "a marker beside the installed program"; exit 1; }
echo "installed layout: 1 passed, 0 failed"
