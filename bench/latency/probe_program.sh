# Sourced by the latency benchmarks after tests/e2e/private_x.sh, with $exe
# (the program), $probe (key_latency) and $games set.
# Starts the program with env(1)'s arguments, waits for its window, times
# MODE's presses there with the probe and ends the program. The program's
# error output goes to $tmp/app.log, shown when the probe fails.
#   probe_program MODE [ENV-ARGUMENT...]
probe_program() {
  local mode=$1
  shift
  env "$@" "$exe" 2>>"$tmp/app.log" &
  local pid=$!
  pids+=("$pid")
  local window
  window=$(find_window "Tavik Spit")
  sleep 1
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  "$probe" "$window" "$mode" "$games" "$tmp/piles" ||
    fail "the probe failed (the program's last errors: $(tail -n 5 "$tmp/app.log"))"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
