#!/usr/bin/env bash
# Lays out the bundled sample under build/sample: the data folder, the boring log and a settings
# folder whose ZovrinV5.ini names that data folder. An existing copy is kept, so the soil-name
# dictionary there grows from run to run without touching examples/.
# Prints the sample folder; point XDG_CONFIG_HOME at its config/ folder to use it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
sample="$root/build/sample"

mkdir -p "$sample/config/koris2nv"
[ -d "$sample/data" ] || cp -R "$root/examples/data" "$sample/data"
cp "$root/examples/sample.jdf" "$sample/sample.jdf"

# Drive Z: is the file-system root, so /a/b becomes Z:\a\b\ ; the quotes keep any comma.
data_folder="Z:${sample//\//\\}\\data\\"
printf '[ZOVRIN]\r\n"%s"\r\n' "$data_folder" | iconv -f UTF-8 -t CP932 \
  > "$sample/config/koris2nv/ZovrinV5.ini"
echo "$sample"
