#!/usr/bin/env bash
# The documentation's pictures of the sheet, drawn by the project's own command line and turned
# into pictures by pdftoppm: docs/images/sheet-sample.png, the first page of the bundled sample's
# PDF at 1:100 on A4, docs/images/sheet-exchange.png, the same of a real exchange file that fills
# every column, and docs/images/soil-patterns.png, the log and soil columns of a log of one layer
# a metre for each soil family, then for names that mix a second soil into the main one.
#   scripts/sheet-pictures.sh KORIS2NV_CLI
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r examples/data "$scratch/data"
"$cli" --data-folder "$scratch/data" --draw examples/sample.jdf "$scratch/sample.pdf"
pdftoppm -png -singlefile -f 1 -l 1 -r 110 "$scratch/sample.pdf" docs/images/sheet-sample
echo docs/images/sheet-sample.png
"$cli" --data-folder "$scratch/data" --draw \
  tests/exchange/real/BOREHOLE_FUKUI_18000231551304410-BED0001.xml "$scratch/exchange.pdf"
pdftoppm -png -singlefile -f 1 -l 1 -r 110 "$scratch/exchange.pdf" docs/images/sheet-exchange
echo docs/images/sheet-exchange.png
names=(盛土 礫 砂 シルト 粘土 ローム 腐植土 岩 不明な層
  シルト混り砂 礫混じり砂 砂質シルト 砂礫 有機質粘土 火山灰質粘性土)
{
  printf '$Z 1\r\n土質の模様\r\n$A %d\r\n' "${#names[@]}"
  depth=0
  for name in "${names[@]}"; do
    depth=$((depth + 1))
    printf '%s.00\r\n%s\r\n\r\n\r\n\r\n\r\n' "$depth" "$name"
  done
} | iconv -f UTF-8 -t CP932 >"$scratch/patterns.jdf"
"$cli" --data-folder "$scratch/data" --draw "$scratch/patterns.jdf" "$scratch/patterns.pdf"
# At 203.2 dots an inch a unit of the sheet (a quarter millimetre) is two pixels: the log column
# (156 to 196) and the soil column (196 to 252) from the headings' top to the last layer's bottom,
# 80 pixels a metre.
pdftoppm -png -singlefile -r 203.2 -x 312 -y 456 -W 192 -H $((132 + 80 * ${#names[@]})) \
  "$scratch/patterns.pdf" docs/images/soil-patterns
echo docs/images/soil-patterns.png
