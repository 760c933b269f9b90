# What the bed benchmarks measure alike, sourced after tests/e2e/net_bed.sh
# with `plays` set: the figures of a file of milliseconds, and the guest's
# plays timed from his key to his screen.

# Median and 99th percentile of the numbers in FILE, nearest rank as
# key_latency takes them; "-" for none.
stats() { # file
  sort -g "$1" | awk '{ v[NR] = $1 } END {
    if (!NR) { printf "%8s %8s %4d", "-", "-", 0; exit }
    m = int(0.5 * NR) + 1; p = int(0.99 * NR) + 1; if (p > NR) p = NR
    printf "%8.1f %8.1f %4d", v[m], v[p], NR }'
}

# One play a deal: the host deals, both ask for the spit, the guest takes
# his row and the pile, then his Enter is timed.
play_run() { # file
  local i ms
  : >"$1"
  for i in $(seq "$plays"); do
    press host F2
    on guest steady_shot "guest-play-dealt"
    press host Tab Return
    press guest Tab Return
    on guest steady_shot "guest-play-spit" guest-play-dealt
    press guest 2 Return e
    on guest steady_shot "guest-play-chosen"
    ms=$(on guest python3 bench/latency/key_to_screen.py "$guest_window" Return)
    [ "$ms" = none ] && { echo "play $i: nothing drawn within 3 s" >&2; continue; }
    echo "$ms" >>"$1"
  done
}
