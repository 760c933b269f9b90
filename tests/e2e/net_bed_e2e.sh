#!/usr/bin/env bash
# Two real programs on a network of their own (net_bed.sh), as on two
# machines: the host in one namespace, the guest in another, each with his
# own X server. The guest joins by the host's address and code, and both
# play. Then what a real network does to a game:
#   a cut of 30 s, noticed by both within 5 s and healed within 2 s of the
#     link coming back, both tables agreeing afterwards;
#   a guest frozen for 10 s (SIGSTOP), noticed by the host, then let go;
#   twenty wrong codes from a guesser: three answers, and a new code;
#   one idle connection, then 200, held open before the real guest joins:
#     he still joins within 5 s and plays.
# A check that misses its deadline is reported with what was measured, and
# the script goes on with the next one where it can; it fails at the end.
# Needs root (exit 77 otherwise, or without working namespaces).
# usage: net_bed_e2e.sh PATH/TO/tavik-spit
#   E2E_SHOTS=DIR keeps the screenshots there, E2E_KEEP=1 the work folder.
set -euo pipefail

exe=$(realpath "$1")
here=$(dirname "$0")
source "$here/private_x.sh"
source "$here/two_copies.sh"
source "$here/net_bed.sh"
bed_require
e2e_require xdotool import convert compare

export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
  QT_ENABLE_HIGHDPI_SCALING

missed=()
# A deadline of the behaviour itself that was not met: kept for the end.
missed() { echo "MISSED: $*" >&2; missed+=("$*"); }

bed_up
prefix=$bed
bed_x host
bed_x guest

# Two keyboard players each, the unshuffled deal, no countdown; Enter acts
# on the pile under the cursor.
settings=(Controls=2 ShuffleTimes=0 SpitDelay=No SavePrompts=No "" "[Player1Keys]" Select=13)
port=$((20000 + RANDOM % 30000))
playing_host='^Tavik Spit - Playing with Bedguest$'
playing_guest='^Tavik Spit - Playing with Bedhost$'
playing='^Tavik Spit - Playing with Bed(host|guest)$'
lost='^Tavik Spit - Connection to Bed(host|guest) lost'

# Fresh copies on both sides, the guest joined (within SECONDS of his Join).
start_game() { # seconds
  bed_copy host "${settings[@]}"
  bed_copy guest "${settings[@]}"
  bed_host "$port"
  bed_join "$port"
  await_titles "$1" "$playing_guest" guest || return 1
  echo "joined in $took_guest s"
  await_titles 10 "$playing_host" host || fail "the host does not show the guest joined"
}
end_game() {
  kill "$host_pid" "$guest_pid"
  wait "$host_pid" "$guest_pid" 2>/dev/null || true
}

echo "== 1. join by address and code"
start_game 10 || fail "the guest did not join"

echo "== 2. moves both ways"
play_round moves
tables_now moves || fail "after the first moves the guest's table is not the host's turned round"

echo "== 3. a cut of 30 s"
mark_now
bed_cut
if await_titles 5 "$lost" host guest; then
  echo "cut noticed: host $took_host s, guest $took_guest s"
else
  missed "the cut was not noticed by both within 5 s"
fi
sleep_until 30
mark_now
bed_heal
if await_titles 2 "$playing" host guest; then
  echo "healed: host $took_host s, guest $took_guest s"
else
  missed "the link did not heal on both within 2 s"
  # How late, for the report; the checks after it need a healed game.
  await_titles 120 "$playing" host guest || fail "the link did not heal within 2 minutes"
  echo "healed late: host $took_host s, guest $took_guest s"
fi
# Both games paused when the link was lost: the host plays on.
press host F3
tables_now healed || fail "after the cut the guest's table is not the host's turned round"

echo "== 4. a frozen guest"
mark_now
kill -STOP "$guest_pid"
if await_titles 5 "$lost" host; then
  echo "freeze noticed by the host: $took_host s"
else
  missed "the host did not notice the frozen guest within 5 s"
fi
sleep_until 10
mark_now
kill -CONT "$guest_pid"
await_titles 10 "$playing" host guest || fail "the game did not come back after the guest was let go"
echo "back: host $took_host s, guest $took_guest s"
press host F3
tables_now thawed || fail "after the freeze the guest's table is not the host's turned round"
end_game

echo "== 5. twenty wrong codes from a guesser that speaks the protocol"
# The guesser (tests/net/join_probe.cpp) keeps four joins going from the
# guest's namespace for 16 s: the host answers one at a time, 2, 4 and 8 s
# apart, and makes a new code after the third. The real guest then joins
# with the new code, once the wrong code judged meanwhile has had its wait.
probe=${TAVIK_JOIN_PROBE:-}
if [ -x "$probe" ]; then
  bed_copy host "${settings[@]}"
  bed_host "$port"
  first_code=$code
  ip netns exec "$bed-guest" "$probe" "$bed_addr_host" "$port" 20 16 >"$tmp/probe.out" \
    2>>"$tmp/probe.log" || fail "the guesser could not run"
  cat "$tmp/probe.out"
  read -r _ answered _ joined _ <<<"$(tail -n1 "$tmp/probe.out")"
  [ "$joined" = 0 ] || fail "a wrong code joined the game"
  [ "$answered" -le 3 ] || missed "the guesser had $answered answers in 16 s, more than three"
  title=$(on host title_of host "code [0-9]{4}$")
  code=${title##* }
  [ "$code" != "$first_code" ] || missed "the code did not change after three wrong ones"
  echo "code $first_code, then $code after $answered wrong ones"
  bed_copy guest "${settings[@]}"
  bed_join "$port"
  await_titles 25 "$playing_guest" guest || missed "the real guest did not join with the new code"
  end_game
else
  echo "no guesser built (TAVIK_JOIN_PROBE): wrong codes not tried"
fi

echo "== 6. idle connections before the real guest joins"
for count in 1 200; do
  bed_copy host "${settings[@]}"
  bed_host "$port"
  ip netns exec "$bed-guest" python3 "$here/idle_connections.py" "$bed_addr_host" "$port" \
    "$count" >"$tmp/idle.out" 2>>"$tmp/idle.log" &
  idle=$!
  pids+=("$idle")
  for _ in $(seq 100); do [ -s "$tmp/idle.out" ] && break; sleep 0.1; done
  echo "idle: $(cat "$tmp/idle.out")"
  bed_copy guest "${settings[@]}"
  bed_join "$port"
  if await_titles 5 "$playing_guest" guest; then
    echo "joined beside $count idle in $took_guest s"
    await_titles 10 "$playing_host" host || fail "the host does not show the guest joined"
    play_round "idle$count"
  else
    missed "with $count idle connections held, the guest did not join within 5 s"
  fi
  kill "$idle"
  end_game
  : >"$tmp/idle.out"
done

bed_down
bed_left_nothing "$prefix" || fail "the bed left something behind"
if [ ${#missed[@]} -gt 0 ]; then
  printf 'FAIL: %s\n' "${missed[@]}"
  exit 1
fi
echo "PASS"
