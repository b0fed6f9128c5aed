#!/usr/bin/env bash
# Installs the build given into a scratch prefix and checks the layout, then converts the bundled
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
    share/icons/hicolor/scalable/apps/koris2nv.svg; do
    [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
  done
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
