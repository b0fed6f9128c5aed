#!/usr/bin/env bash
# Times koris2nv-cli on the generated cases against the I/O floor of the same run
# (koris-bench-io-floor), with the peak memory of each run, the drawing (SVG) and the sheet's
# pages (PDF) of each case beside its check, and the time the window takes to open offscreen.
# The cases: "realistic" (one log of about 60 layers and 30 penetration tests against a
# 70,000-record dictionary, the work people really do), "full" (a stress case) and "half" (half
# of it, to show the run stays linear); and the dictionary report on the realistic dictionary
# and on half of it.
#   bench/run.sh                     three runs per case; the median counts
#   KORIS_BENCH_RUNS=1 bench/run.sh  one run per case
#   KORIS_BENCH_SCALE=0.1 bench/run.sh  a smaller "full" case (the half case is half of it)
#   KORIS_BENCH_ARCHIVE=200 bench/run.sh  an archive of 200 logs instead of 1,000
# The archive: 1,000 realistic logs against one 70,000-record dictionary, converted in one call
# (a batch) and by 1,000 separate runs, beside the batch's I/O floor; the batch's peak memory is
# given for a tenth of the logs too, to show it does not grow with their number.
# Everything lands in build/bench: the cases in cases/, the runs in work/, the figures in
# results.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build/bench"
runs="${KORIS_BENCH_RUNS:-3}"
full_scale="${KORIS_BENCH_SCALE:-1.0}"

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

# GNU time reports the peak memory; without it (and without root to install it) /proc is sampled.
if ! installed time && [ "$(id -u)" -eq 0 ]; then
  echo "Installing: time"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq --no-install-recommends time >/dev/null || true
fi

release=(-DCMAKE_BUILD_TYPE=Release -DKORIS_TESTS=OFF)
cmake -S . -B "$out" "${release[@]}" -DKORIS_WINDOW=OFF >/dev/null
cmake --build "$out" -j"$(nproc)" --target koris2nv-cli koris-bench-generate koris-bench-io-floor \
  >/dev/null
bin="$out/bin"

# Runs a command with its output in $log; sets elapsed (milliseconds), peak (kB) and cpu (user
# and system milliseconds, "-" when only /proc is sampled). On a shared machine the wall time
# also holds the waits for the processor, which cpu leaves out. An exit status above
# $measure_ok (0 unless set) ends the script.
measure() {
  local start end status=0 ok=${measure_ok:-0}
  sync
  start=$(date +%s%N)
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f '%M %U %S' -o "$log.time" "$@" >"$log" 2>&1 || status=$?
    end=$(date +%s%N)
    read -r peak user system < <(tail -n 1 "$log.time")
    cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%d", (u + s) * 1000 }')
  else
    "$@" >"$log" 2>&1 &
    local pid=$! hwm
    peak=0
    cpu=-
    while kill -0 "$pid" 2>/dev/null; do
      hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
      if [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ]; then peak=$hwm; fi
      sleep 0.02
    done
    wait "$pid" || status=$?
    end=$(date +%s%N)
  fi
  elapsed=$(((end - start) / 1000000))
  if [ "$status" -gt "$ok" ]; then
    echo "failed ($status): $*" >&2
    cat "$log" >&2
    exit 1
  fi
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
seconds() { awk -v ms="$1" 'BEGIN { printf "%.2f", ms / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

archive_logs="${KORIS_BENCH_ARCHIVE:-1000}"

declare -A run_ms cpu_ms floor_ms peak_kb check_ms draw_ms pdf_ms pdf_kb

# Converts the case in $source with the koris2nv-cli in $1, $runs times from a fresh copy of the
# data folder; sets times, cpus and peaks. Drive C: is the case's own folder: C:\DATA\ the data
# folder, C:\OUT\ the destination.
convert() {
  times=()
  cpus=()
  peaks=()
  for ((i = 1; i <= runs; i++)); do
    rm -rf "$work/drive"/*
    cp -R "$source/data" "$work/drive/DATA"
    cp "$source/BORE.JDF" "$work/drive/BORE.JDF"
    measure env XDG_CONFIG_HOME="$work/config" "$1/koris2nv-cli" --yes 'C:\BORE.JDF' 'C:\OUT\'
    times+=("$elapsed")
    cpus+=("$cpu")
    peaks+=("$peak")
  done
  (cd "$work/drive" && md5sum OUT/* DATA/KISHITU.TXT DATA/XKISHITU.TXT) >"$work/sums"
}

for case in realistic full half; do
  size=$full_scale
  [ "$case" = half ] && size=$(awk -v s="$full_scale" 'BEGIN { print s / 2 }')
  [ "$case" = realistic ] && size=realistic
  source="$out/cases/$case"
  rm -rf "$source"
  "$bin/koris-bench-generate" "$source" "$size"

  work="$out/work/$case"
  rm -rf "$work"
  mkdir -p "$work/config/koris2nv/dosdevices" "$work/drive"
  ln -s "$work/drive" "$work/config/koris2nv/dosdevices/c:"
  printf '[ZOVRIN]\r\n"C:\\DATA\\"\r\n' >"$work/config/koris2nv/ZovrinV5.ini"
  log="$work/log"

  convert "$bin"
  for ((i = 0; i < runs; i++)); do
    echo "$case run $((i + 1)): $(seconds "${times[$i]}") s, peak $((peaks[$i] / 1024)) MB"
  done
  run_ms[$case]=$(median "${times[@]}")
  cpu_ms[$case]=$(median "${cpus[@]}")
  peak_kb[$case]=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -n 1)

  # What the run wrote, to compare with the previous invocation at the same size.
  sums="$out/results-$case-$size.sums"
  if [ -f "$sums" ]; then
    if cmp -s "$sums" "$work/sums"; then
      echo "$case: output and dictionary files identical to the previous invocation at this size"
    else
      echo "$case: output or dictionary files DIFFER from the previous invocation at this size:"
      diff "$sums" "$work/sums" || true
    fi
  fi
  cp "$work/sums" "$sums"

  times=()
  for ((i = 1; i <= runs; i++)); do
    measure "$bin/koris-bench-io-floor" "$work/drive/BORE.JDF" "$source/data" "$work/drive/OUT" \
      "$work/floor" "$work/drive/DATA"
    times+=("$elapsed")
  done
  floor_ms[$case]=$(median "${times[@]}")
  echo "$case floor: $(seconds "${floor_ms[$case]}") s ($(cat "$log"))"

  # The drawing reads the log as the check does and lays it out: its cost is what it adds to the
  # check, run by run side by side. Neither writes into the data folder.
  # The sheet's pages as PDF the same way, with the peak memory of its pages.
  checks=()
  draws=()
  pdfs=()
  for ((i = 1; i <= runs; i++)); do
    measure_ok=1 measure env XDG_CONFIG_HOME="$work/config" "$bin/koris2nv-cli" --check 'C:\BORE.JDF'
    checks+=("$elapsed")
    measure env XDG_CONFIG_HOME="$work/config" "$bin/koris2nv-cli" --draw 'C:\BORE.JDF' \
      "$work/drawing.svg"
    draws+=("$elapsed")
    measure env XDG_CONFIG_HOME="$work/config" "$bin/koris2nv-cli" --draw 'C:\BORE.JDF' \
      "$work/sheet.pdf"
    pdfs+=("$elapsed")
    pdf_kb[$case]=$peak
  done
  check_ms[$case]=$(median "${checks[@]}")
  draw_ms[$case]=$(median "${draws[@]}")
  pdf_ms[$case]=$(median "${pdfs[@]}")
  echo "$case: check $(seconds "${check_ms[$case]}") s, drawing $(seconds "${draw_ms[$case]}") s" \
    "($(($(stat -c %s "$work/drawing.svg") / 1024)) kB of SVG), PDF $(seconds "${pdf_ms[$case]}") s" \
    "($(($(stat -c %s "$work/sheet.pdf") / 1024)) kB, peak $((pdf_kb[$case] / 1024)) MB)"
done

# The dictionary report on the realistic case's 70,000-record dictionary, and on the first half of
# each of its files, to show it grows linearly with the dictionary. The generated dictionary gives
# most codes to several names, so the report has findings and exits with 1.
work="$out/work/dictionary"
rm -rf "$work"
mkdir -p "$work/whole" "$work/half"
log="$work/log"
for file in KISHITU.TXT XKISHITU.TXT; do
  cp "$out/cases/realistic/data/$file" "$work/whole/$file"
  head -n $(($(wc -l <"$work/whole/$file") / 2)) "$work/whole/$file" >"$work/half/$file"
done
declare -A report_ms report_cpu report_peak report_summary
for size in whole half; do
  times=()
  cpus=()
  for ((i = 1; i <= runs; i++)); do
    measure_ok=1 measure "$bin/koris2nv-cli" --dictionary --data-folder "$work/$size"
    times+=("$elapsed")
    cpus+=("$cpu")
  done
  report_ms[$size]=$(median "${times[@]}")
  report_cpu[$size]=$(median "${cpus[@]}")
  report_peak[$size]=$peak
  report_summary[$size]=$(tail -n 1 "$log")
  echo "dictionary report, $size: $(seconds "${report_ms[$size]}") s, ${report_summary[$size]}"
done
if ! cmp -s "$work/whole/KISHITU.TXT" "$out/cases/realistic/data/KISHITU.TXT" ||
  ! cmp -s "$work/whole/XKISHITU.TXT" "$out/cases/realistic/data/XKISHITU.TXT"; then
  echo "dictionary report: the dictionary CHANGED" >&2
  exit 1
fi

# The archive in one call and in separate runs, each from a fresh copy of the data folder into a
# folder of its own; the outputs and dictionaries of both must be the same bytes. Nothing is
# removed until every run is measured: on ext4 without a journal, files made within minutes of
# many removals are made slowly, which would load whichever command came next.
source="$out/cases/archive"
rm -rf "$source"
"$bin/koris-bench-generate" "$source" archive "$archive_logs"
work="$out/work/archive"
log="$work/log"
run_folder=0
fresh_archive() {
  run_folder=$((run_folder + 1))
  cd "$work"
  mkdir "$run_folder"
  cp -R "$source/data" "$run_folder/DATA"
  cd "$run_folder"
}
rm -rf "$work"
mkdir -p "$work/config"
logs=("$source"/logs/*.JDF)
tenth=("${logs[@]:0:$((archive_logs / 10))}")
batch_times=()
floor_times=()
separate_times=()
for ((i = 1; i <= runs; i++)); do
  fresh_archive
  measure env XDG_CONFIG_HOME="$work/config" "$bin/koris2nv-cli" --yes --data-folder DATA \
    "${tenth[@]}" OUT
  tenth_peak=$peak
  fresh_archive
  measure env XDG_CONFIG_HOME="$work/config" "$bin/koris2nv-cli" --yes --data-folder DATA \
    "${logs[@]}" OUT
  batch_times+=("$elapsed")
  batch_cpu=$cpu
  batch_peak=$peak
  (md5sum OUT/*/* DATA/KISHITU.TXT DATA/XKISHITU.TXT) >"$work/batch.sums"
  measure "$bin/koris-bench-io-floor" --batch "$source/logs" "$source/data" OUT floor DATA
  floor_times+=("$elapsed")
  fresh_archive
  measure env XDG_CONFIG_HOME="$work/config" bash -c 'for f in "$@"; do
      name=$(basename "$f" .JDF)
      "'"$bin"'/koris2nv-cli" --yes --data-folder DATA "$f" "OUT/$name" >/dev/null || exit 1
    done' separate "${logs[@]}"
  separate_times+=("$elapsed")
  (md5sum OUT/*/* DATA/KISHITU.TXT DATA/XKISHITU.TXT) >"$work/separate.sums"
  if ! cmp -s "$work/batch.sums" "$work/separate.sums"; then
    echo "archive: the batch and the separate runs wrote DIFFERENT files" >&2
    exit 1
  fi
  echo "archive run $i: batch $(seconds "${batch_times[-1]}") s, floor $(seconds "${floor_times[-1]}") s," \
    "separate runs $(seconds "${separate_times[-1]}") s"
done
cd "$root"
rm -rf "$work"
cd "$root"
archive_batch=$(median "${batch_times[@]}")
archive_floor=$(median "${floor_times[@]}")
archive_separate=$(median "${separate_times[@]}")

# The window on the full case's settings, offscreen, started in C:\ as a user would.
window="window: not measured (Qt 6 development files missing)"
if installed qt6-base-dev; then
  cmake -S . -B "$out/window" "${release[@]}" -DKORIS_WINDOW=ON >/dev/null
  cmake --build "$out/window" -j"$(nproc)" --target koris-bench-window >/dev/null
  work="$out/work/full"
  log="$work/window.log"
  mkdir -p -m 700 "$work/runtime"
  paints=()
  walls=()
  for ((i = 1; i <= runs; i++)); do
    measure env -C "$work/drive" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
      QT_QPA_PLATFORM=offscreen "$out/window/bin/koris-bench-window"
    paints+=("$(tail -n 1 "$log")")
    walls+=("$elapsed")
  done
  window="window: first paint $(median "${paints[@]}") ms after start, whole process $(median "${walls[@]}") ms"
fi

{
  echo "scale $full_scale; median of $runs runs per figure; peak memory is the largest of the runs"
  printf '%-9s %7s %7s %8s %10s %8s\n' case run_s cpu_s floor_s run/floor peak_MB
  for case in realistic full half; do
    cpu=${cpu_ms[$case]}
    [ "$cpu" = - ] || cpu=$(seconds "$cpu")
    printf '%-9s %7s %7s %8s %10s %8s\n' "$case" "$(seconds "${run_ms[$case]}")" "$cpu" \
      "$(seconds "${floor_ms[$case]}")" "$(ratio "${run_ms[$case]}" "${floor_ms[$case]}")" \
      "$((peak_kb[$case] / 1024))"
  done
  cpu=-
  [ "${cpu_ms[full]}" = - ] || cpu=$(ratio "${cpu_ms[full]}" "${cpu_ms[half]}")
  echo "full/half: run $(ratio "${run_ms[full]}" "${run_ms[half]}"), cpu $cpu, floor $(ratio "${floor_ms[full]}" "${floor_ms[half]}")"
  echo "drawing: realistic $((draw_ms[realistic] - check_ms[realistic])) ms more than its check" \
    "(check ${check_ms[realistic]} ms, drawing ${draw_ms[realistic]} ms); full ${draw_ms[full]} ms," \
    "half ${draw_ms[half]} ms, full/half $(ratio "${draw_ms[full]}" "${draw_ms[half]}")"
  echo "PDF: realistic $((pdf_ms[realistic] - check_ms[realistic])) ms more than its check;" \
    "full ${pdf_ms[full]} ms (peak $((pdf_kb[full] / 1024)) MB), half ${pdf_ms[half]} ms," \
    "full/half $(ratio "${pdf_ms[full]}" "${pdf_ms[half]}")"
  echo "$window"
  echo "dictionary report: 70,000 records $(seconds "${report_ms[whole]}") s" \
    "(cpu ${report_cpu[whole]} ms, peak $((report_peak[whole] / 1024)) MB), 35,000 records" \
    "$(seconds "${report_ms[half]}") s (cpu ${report_cpu[half]} ms), whole/half" \
    "$(ratio "${report_ms[whole]}" "${report_ms[half]}"); ${report_summary[whole]}"
  echo "archive of $archive_logs logs: batch $(seconds "$archive_batch") s (cpu $(seconds "$batch_cpu") s," \
    "peak $((batch_peak / 1024)) MB; $((tenth_peak / 1024)) MB for a tenth of the logs)," \
    "floor $(seconds "$archive_floor") s, batch/floor $(ratio "$archive_batch" "$archive_floor")," \
    "separate runs $(seconds "$archive_separate") s, separate/floor" \
    "$(ratio "$archive_separate" "$archive_floor"); identical files"
} | tee "$out/results.txt"
