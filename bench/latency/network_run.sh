#!/usr/bin/env bash
# Key-to-screen latency of a guest in a game across two machines, on
# loopback, beside the same keys in a one-machine game. The guest's key goes
# to the host, whose game moves the cursor and sends the state back; the
# guest then draws it. Both programs run in one private X server, each with
# its own home and settings, the host on 127.0.0.1. Prints the median and
# the 99th percentile of each. Goal for the guest: median under 3 ms, p99
# under 16 ms.
#   bench/latency/network_run.sh [BUILD_DIR [PRESSES]]    (default build, 400 presses)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
presses=${2:-400}
exe=$build/tavik-spit
probe=$build/bench/latency/key_latency
[ -x "$probe" ] || { echo "build key_latency first (libxtst-dev, libxdamage-dev)"; exit 1; }
source tests/e2e/private_x.sh
source tests/e2e/two_copies.sh
e2e_require xdotool import compare
e2e_start_x

# Two keyboard players on a known table, without the countdown.
settings=(Controls=2 ShuffleTimes=0 SpitDelay=No SavePrompts=No)

measure() { # name
  as_copy "$1"
  steady_shot "dealt-$1"
  local id="${1}_window"
  "$probe" "${!id}" cursor "$presses"
}

echo "== one machine"
start_copy solo 0 "${settings[@]}"
as_copy solo
xdotool key F2
measure solo
kill "$solo_pid"

echo "== guest, through the host on 127.0.0.1"
start_copy host 0 "${settings[@]}"
start_copy guest 9750 "${settings[@]}"
host_game $((20000 + RANDOM % 30000))
join_game
as_copy host
xdotool key F2
measure guest
