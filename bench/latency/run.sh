#!/usr/bin/env bash
# Key-to-screen and click-to-screen latency of the real program in a private
# X server: two keyboard players first (cursor moves, spit requests, rows
# selected, cards played), then player 1 with the mouse. Prints the median
# and the 99th percentile of each. Goals: median under 5 ms, p99 under 16 ms.
#   bench/latency/run.sh [BUILD_DIR [GAMES]]      (default build, 40 games)
#   STATUS_BAR=No measures without the status bar.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
games=${2:-40}
status_bar=${STATUS_BAR:-Yes}
exe=$build/tavik-spit
probe=$build/bench/latency/key_latency
[ -x "$probe" ] || { echo "build key_latency first (libxtst-dev, libxdamage-dev)"; exit 1; }
source tests/e2e/private_x.sh
source bench/latency/probe_program.sh
e2e_require xdotool
e2e_start_x

# The same table every game: no shuffling, no countdown, a fixed window.
settings() { # controls
  e2e_settings <<CONF
[Settings]
Controls=$1
ShuffleTimes=0
SpitDelay=No
SavePrompts=No

[Player1Keys]
Select=13

[View]
StatusBar=$status_bar
CONF
}

run() { # controls keys|mouse
  settings "$1"
  probe_program "$2"
}

run 2 keys
run 0 mouse
