#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitized test build (scripts/build-test.sh) and runs each for
# the seconds given (default 60).
#   scripts/fuzz.sh [seconds] [--merge]
# The kept failing inputs under tests/fuzz/regressions/<target>/ run first. New corpus entries go
# to build/fuzz/corpus/<target> (or $KORIS_FUZZ_WORK/<target>); --merge folds the ones that add
# coverage into tests/fuzz/corpus/<target>. A finding is written to build/fuzz/findings/<target>/
# and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
merge=false
for arg in "$@"; do
  case "$arg" in
    --merge) merge=true ;;
    *[!0-9]* | '') echo "usage: scripts/fuzz.sh [seconds] [--merge]" >&2; exit 2 ;;
    *) seconds=$arg ;;
  esac
done

targets=(data_file run exchange cli)
bin=$(scripts/build-test.sh "${targets[@]/#/fuzz_}")/bin
# Logs, new corpus entries and findings.
build=build/fuzz
mkdir -p "$build"
work=${KORIS_FUZZ_WORK:-$build/corpus}

# Each input's scratch folder lives in memory when it can (runs sync every file they write); a
# crashed process cannot clean up after itself, so the whole place goes at the end.
scratch_base=/dev/shm
[ -d "$scratch_base" ] && [ -w "$scratch_base" ] || scratch_base=${TMPDIR:-/tmp}
KORIS_FUZZ_SCRATCH=$(mktemp -d "$scratch_base/koris-fuzz-XXXXXX")
export KORIS_FUZZ_SCRATCH
trap 'rm -rf "$KORIS_FUZZ_SCRATCH"' EXIT

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
options=(-rss_limit_mb=2048 -timeout=25 -print_final_stats=1)

# One target: its kept failing inputs, then fuzzing for the seconds given.
fuzz_target() {
  local target=$1 regressions findings log max_len
  local binary=$bin/fuzz_$target
  regressions=(tests/fuzz/regressions/"$target"/*)
  if [ -e "${regressions[0]}" ]; then
    "$binary" "${options[@]}" "${regressions[@]}" >"$build/regressions-$target.log" 2>&1 || {
      cat "$build/regressions-$target.log" >&2
      echo "fuzz $target: a kept failing input fails again" >&2
      return 1
    }
  fi

  findings=$build/findings/$target
  mkdir -p "$work/$target" "$findings"
  log=$build/fuzz-$target.log
  # Room for inputs several times the size of the largest seed.
  max_len=4096
  [ "$target" = run ] && max_len=8192
  [ "$target" = exchange ] && max_len=16384
  if ! "$binary" "${options[@]}" -max_total_time="$seconds" -max_len=$max_len \
      -dict="tests/fuzz/$target.dict" \
      -artifact_prefix="$findings/" "$work/$target" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz $target: finding kept in $findings/ (full log: $log)" >&2
    return 1
  fi
  sed -n "s/^Done \([0-9]*\) runs in \([0-9]*\) second.*/fuzz $target: \1 executions in \2 s, no finding/p" "$log"

  if $merge; then
    "$binary" -merge=1 "${options[@]}" "tests/fuzz/corpus/$target" "$work/$target" \
      >"$build/merge-$target.log" 2>&1
  fi
}

# As many targets at once as there are cores, each for its own full time.
pids=()
failed=0
for target in "${targets[@]}"; do
  if [ "${#pids[@]}" -ge "$(nproc)" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
  fuzz_target "$target" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ]
