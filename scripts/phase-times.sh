# Sourced by ./test.sh and the scripts it runs: `phase NAME COMMAND...` runs COMMAND, says how
# long it took and, under ./test.sh, adds the time to the table it prints at the end, so a slow
# step shows itself before it pushes CI past its limit.
#   source scripts/phase-times.sh
#   phase "linux: build" cmake --build ...
#   phase_table        (./test.sh only: every phase of the run, the slowest named)

phase() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "== $name"
  "$@" || status=$?
  local took=$((SECONDS - start))
  echo "== $name: ${took} s$([ "$status" -eq 0 ] || echo ", failed with exit status $status")"
  [ -n "${KORIS_PHASE_TIMES:-}" ] && printf '%s\t%s\n' "$took" "$name" >>"$KORIS_PHASE_TIMES"
  return "$status"
}

phase_table() {
  [ -s "${KORIS_PHASE_TIMES:-}" ] || return 0
  echo
  echo "Phases (seconds; those run beside others overlap):"
  awk -F'\t' '{ printf "  %5d  %s\n", $1, $2 }' "$KORIS_PHASE_TIMES"
  printf '  %5d  from start to end\n' "$SECONDS"
  sort -t$'\t' -k1,1nr "$KORIS_PHASE_TIMES" | head -n 1 |
    awk -F'\t' '{ printf "Slowest: %s, %d s\n", $2, $1 }'
}

# `phase_behind NAME COMMAND...` runs a phase in the background, its output kept aside;
# `phase_join NAME` waits for it, prints that output and fails as the phase did. Phases that wait
# more than they compute (Wine, fuzzing, a long test) leave the cores to a build running beside.
declare -A phase_pids=()
phase_behind() {
  local name=$1
  shift
  phase "$name" "$@" >"$(phase_log "$name")" 2>&1 &
  phase_pids[$name]=$!
}
phase_join() {
  local name=$1 status=0
  wait "${phase_pids[$name]}" || status=$?
  cat "$(phase_log "$name")"
  return "$status"
}
phase_log() { echo "${KORIS_PHASE_TIMES}.${1//[^A-Za-z0-9]/_}.log"; }
# Ends the phases still running behind, with all they started: a run that failed does not wait.
phase_stop_behind() {
  local pid
  for pid in "${phase_pids[@]}"; do phase_stop_tree "$pid"; done
}
phase_stop_tree() {
  local child
  for child in $(pgrep -P "$1"); do phase_stop_tree "$child"; done
  kill "$1" 2>/dev/null || true
}
