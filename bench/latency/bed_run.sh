#!/usr/bin/env bash
# A game across the network bed (tests/e2e/net_bed.sh), under four
# conditions: no delay, 40 ± 10 ms one way, 150 ms one way, and 5 % of
# packets lost each way. For each, what the guest sees:
#   cursor  his cursor key to his own screen (key_latency's cursor walk)
#   play    his Enter that plays a card to his own screen (key_to_screen.py),
#           one play a fresh deal
#   notice  a cut to each side's title saying the link is lost
#   resume  the link back to each side's title saying he plays again
# and prints the median and the 99th percentile of each. Run by hand as
# root, never by CTest; its figures are reported, not asserted.
#   bench/latency/bed_run.sh [BUILD_DIR [PRESSES [PLAYS [CUTS [CUT_SECONDS]]]]]
#     defaults: build, 200 presses, 15 plays, 4 cuts of 6 s
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
presses=${2:-200}
plays=${3:-15}
cuts=${4:-4}
cut_seconds=${5:-6}
exe=$build/tavik-spit
probe=$build/bench/latency/key_latency
[ -x "$probe" ] || { echo "build key_latency first (libxtst-dev, libxdamage-dev)"; exit 1; }
here=tests/e2e
source "$here/private_x.sh"
source "$here/two_copies.sh"
source "$here/net_bed.sh"
source bench/latency/bed_measures.sh
bed_require
e2e_require xdotool import compare
export QT_QPA_PLATFORM=xcb

bed_up
bed_x host
bed_x guest
settings=(Controls=2 ShuffleTimes=0 SpitDelay=No SavePrompts=No "" "[Player1Keys]" Select=13)
port=$((20000 + RANDOM % 30000))
bed_copy host "${settings[@]}"
bed_copy guest "${settings[@]}"
bed_host "$port"
bed_join "$port"
await_titles 10 '^Tavik Spit - Playing with ' guest host || fail "the guest did not join"

# The guest's cursor walk: key_latency's median and p99 and the presses
# it saw drawn, as stats prints them.
cursor_run() {
  press host F2
  on guest steady_shot guest-cursor
  on guest "$probe" "$guest_window" cursor "$presses" >"$tmp/cursor.out"
  cat "$tmp/cursor.out" >&2
  awk '/cursor move/ { for (i = 1; i <= NF; i++) { if ($i == "median") m = $(i + 1)
                                                   if ($i == "p99") p = $(i + 1)
                                                   if ($i == "presses") n = $(i + 1) } }
       END { printf "%8.1f %8.1f %4d", m, p, n }' "$tmp/cursor.out"
}

# Cuts of CUT_SECONDS; after each the host plays on (the link's loss paused
# both games).
cut_run() { # notice-file resume-file
  local i
  : >"$1"
  : >"$2"
  press host F2
  for i in $(seq "$cuts"); do
    mark_now
    bed_cut
    await_titles 60 '^Tavik Spit - Connection to ' host guest || fail "cut $i was not noticed"
    echo "$took_host" | awk '{ print $1 * 1000 }' >>"$1"
    echo "$took_guest" | awk '{ print $1 * 1000 }' >>"$1"
    sleep_until "$cut_seconds"
    mark_now
    bed_heal
    await_titles 120 '^Tavik Spit - Playing with ' host guest || fail "cut $i did not heal"
    echo "$took_host" | awk '{ print $1 * 1000 }' >>"$2"
    echo "$took_guest" | awk '{ print $1 * 1000 }' >>"$2"
    press host F3
    sleep 1
  done
}

conditions=("0 ms|0|0" "40+-10 ms|40+10|0" "150 ms|150|0" "5 % loss|0|5")
rows=()
for condition in "${conditions[@]}"; do
  IFS='|' read -r name delay loss <<<"$condition"
  echo "== $name" >&2
  bed_delay "$delay"
  bed_loss "$loss"
  cursor=$(cursor_run)
  play_run "$tmp/play.ms"
  cut_run "$tmp/notice.ms" "$tmp/resume.ms"
  rows+=("$(printf '%-11s | %s | %s | %s | %s' "$name" \
    "$cursor" "$(stats "$tmp/play.ms")" \
    "$(stats "$tmp/notice.ms")" "$(stats "$tmp/resume.ms")")")
  bed_loss 0
done

echo
echo "guest in the bed: milliseconds, median, p99 and samples (notice and resume: each"
echo "side of $cuts cuts of $cut_seconds s)"
printf '%-11s | %-22s | %-22s | %-22s | %-22s\n' condition "cursor  med  p99  n" \
  "play  med  p99  n" "notice  med  p99  n" "resume  med  p99  n"
printf '%s\n' "${rows[@]}"
