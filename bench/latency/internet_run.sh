#!/usr/bin/env bash
# A game across the internet bed (tests/e2e/internet_bed.sh), two homes
# behind NAT routers with 30 ms one way on each router's uplink, the line
# through the transit relay. What the friend sees:
#   join    his Enter on the host's code to his title saying he plays
#   play    his Enter that plays a card to his own screen (key_to_screen.py),
#           one play a fresh deal: the host's answer, a round trip away
#   bytes   what the relay carried per minute, idle and while he plays
# Prints the median and the 99th percentile. Run by hand as root, never by
# CTest; its figures are reported, not asserted.
#   bench/latency/internet_run.sh [BUILD_DIR [JOINS [PLAYS [DELAY_MS]]]]
#     defaults: build, 5 joins, 15 plays, 30 ms
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
joins=${2:-5}
plays=${3:-15}
delay=${4:-30}
exe=$build/tavik-spit
here=tests/e2e
source "$here/private_x.sh"
source "$here/two_copies.sh"
source "$here/net_bed.sh"
source "$here/internet_bed.sh"
source bench/latency/bed_measures.sh
inet_require
e2e_require xdotool import compare
export QT_QPA_PLATFORM=xcb

inet_up apart "$delay"
inet_servers
bed_x host
bed_x guest
settings=(Controls=2 ShuffleTimes=0 SpitDelay=No SavePrompts=No "" "[Player1Keys]" Select=13)
playing='^Tavik Spit - Playing with Net(host|guest), connected through the relay$'

start_game() {
  bed_copy host "${settings[@]}" "${inet_settings[@]}" PlayerName=Nethost
  bed_copy guest "${settings[@]}" "${inet_settings[@]}" PlayerName=Netguest
  inet_host
  inet_join "$code"
  await_titles 30 "$playing" guest host || fail "the friend did not join through the relay"
}
end_game() {
  kill "$host_pid" "$guest_pid"
  wait "$host_pid" "$guest_pid" 2>/dev/null || true
}

: >"$tmp/join.ms"
for _ in $(seq "$joins"); do
  start_game
  echo "$took_guest" | awk '{ print $1 * 1000 }' >>"$tmp/join.ms"
  end_game
done

start_game
before=$(inet_relay_bytes)
sleep 60
idle=$(($(inet_relay_bytes) - before))

before=$(inet_relay_bytes)
mark_now
play_run "$tmp/play.ms"
played_ms=$(($(now_ms) - mark))
played=$(($(inet_relay_bytes) - before))
end_game

echo
echo "friend through the relay, $delay ms one way on each uplink: milliseconds, median, p99, samples"
printf 'join (Enter on the code to playing) | %s\n' "$(stats "$tmp/join.ms")"
printf 'play (his Enter to his screen)      | %s\n' "$(stats "$tmp/play.ms")"
printf 'relay bytes per minute: idle %d, while playing %d\n' "$idle" \
  "$((played * 60000 / played_ms))"
