#!/usr/bin/env bash
# The documentation's pictures of the sheet, drawn by the project's own command line and turned
# into pictures by pdftoppm: docs/images/sheet-sample.png, the first page of the bundled sample's
# PDF at 1:100 on A4, docs/images/sheet-exchange.png, the same of a real exchange file that fills
# every column, docs/images/soil-patterns.png, the log and soil columns of a log of one layer a
# metre for each soil family, then for names that mix a second soil into the main one, and
# docs/images/rock-patterns.png, the same for each rock, alternating beds, a deposit and a rock
# the name does not tell apart.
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
# A log of one layer a metre for each name on one page of PAPER (A3 for more than 21 layers), its
# log and soil columns cut out as a picture. At 203.2 dots an inch a unit of the sheet (a quarter
# millimetre) is two pixels: the log column (156 to 196) and the soil column (196 to 252) from the
# headings' top to the last layer's bottom, 80 pixels a metre; A3 centres the sheet, 348 pixels
# further right.
patterns_picture() {
  local picture=$1 title=$2 paper=$3
  shift 3
  local names=("$@")
  {
    printf '$Z 1\r\n%s\r\n$A %d\r\n' "$title" "${#names[@]}"
    local depth=0
    for name in "${names[@]}"; do
      depth=$((depth + 1))
      printf '%s.00\r\n%s\r\n\r\n\r\n\r\n\r\n' "$depth" "$name"
    done
  } | iconv -f UTF-8 -t CP932 >"$scratch/patterns.jdf"
  "$cli" --data-folder "$scratch/data" --draw --paper "$paper" "$scratch/patterns.jdf" \
    "$scratch/patterns.pdf"
  local left=312
  if [ "$paper" = A3 ]; then left=660; fi
  pdftoppm -png -singlefile -r 203.2 -x "$left" -y 456 -W 192 -H $((132 + 80 * ${#names[@]})) \
    "$scratch/patterns.pdf" "docs/images/$picture"
  echo "docs/images/$picture.png"
}
patterns_picture soil-patterns 土質の模様 A4 盛土 礫 砂 シルト 粘土 ローム 腐植土 岩 不明な層 \
  シルト混り砂 礫混じり砂 砂質シルト 砂礫 有機質粘土 火山灰質粘性土
patterns_picture rock-patterns 岩の模様 A3 泥岩 砂岩 礫岩 チャート 石灰岩 凝灰岩 凝灰角礫岩 \
  火山礫凝灰岩 花崗岩 閃緑岩 斑れい岩 かんらん岩 安山岩 玄武岩 流紋岩 デイサイト 片岩 片麻岩 \
  粘板岩 ホルンフェルス 緑色岩 混在岩 破砕帯 砂岩頁岩互層 崖錐堆積物 軟岩・風化岩
