#!/usr/bin/env bash
# Two real programs at two homes behind NAT routers, and the mailbox server
# and the transit relay on the internet between them (internet_bed.sh):
#   the host hosts on the internet, the friend joins by the code read off
#     the host's window, and with the routers letting nothing in the line
#     goes through the relay; moves both ways;
#   a 20 s cut of the friend's router, healed by the resume through the relay;
#   a wrong code, refused on both sides, the host given a new one, with
#     which the friend joins;
#   a host whose router maps a port by NAT-PMP, or by UPnP: the line is
#     direct, and the mapping is given back at the end;
#   both players behind one router: the line is direct.
# Needs root (exit 77 otherwise, or without working namespaces).
# usage: internet_e2e.sh PATH/TO/tavik-spit
set -euo pipefail

exe=$(realpath "$1")
here=$(dirname "$0")
source "$here/private_x.sh"
source "$here/two_copies.sh"
source "$here/net_bed.sh"
source "$here/internet_bed.sh"
inet_require
e2e_require xdotool import convert compare

export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
  QT_ENABLE_HIGHDPI_SCALING

settings=(Controls=2 ShuffleTimes=0 SpitDelay=No SavePrompts=No "" "[Player1Keys]" Select=13)
relayed_guest='^Tavik Spit - Playing with Nethost, connected through the relay$'
relayed_host='^Tavik Spit - Playing with Netguest, connected through the relay$'
playing='^Tavik Spit - Playing with Net(host|guest), connected '
lost='^Tavik Spit - Connection to Net(host|guest) lost'

start_copies() {
  bed_copy host "${settings[@]}" "${inet_settings[@]}" PlayerName=Nethost
  bed_copy guest "${settings[@]}" "${inet_settings[@]}" PlayerName=Netguest
}
end_game() {
  kill "$host_pid" "$guest_pid"
  wait "$host_pid" "$guest_pid" 2>/dev/null || true
}

inet_up apart 0
prefix=$bed
inet_servers
bed_x host
bed_x guest

echo "== 1. a code, and a line through the relay"
start_copies
inet_host
echo "code $code"
inet_join "$code"
await_titles 20 "$relayed_guest" guest || fail "the friend did not join through the relay"
echo "joined in $took_guest s"
await_titles 10 "$relayed_host" host || fail "the host does not show his friend joined"

echo "== 2. moves both ways"
play_round relay
tables_now relay || fail "the friend's table is not the host's turned round"

echo "== 3. a cut of 20 s at the friend's router"
mark_now
inet_cut guest
await_titles 10 "$lost" host guest || fail "the cut was not noticed by both within 10 s"
echo "cut noticed: host $took_host s, guest $took_guest s"
sleep_until 20
mark_now
inet_heal guest
await_titles 60 "$playing" host guest || fail "the line did not come back within 60 s"
echo "back: host $took_host s, guest $took_guest s"
on host title_of host "$relayed_host" >/dev/null
press host F3
tables_now resumed || fail "after the cut the friend's table is not the host's turned round"
end_game

echo "== 4. a wrong code"
start_copies
inet_host
first=$code
wrong="${code%-*}-$(printf '%05d' $(((10#${code#*-} + 1) % 100000)))"
inet_join "$wrong"
on guest find_window '^Internet Game$' >/dev/null
on guest xdotool key Return
title=$(on host title_of host 'Someone tried a wrong code: the code is now [0-9]+-[0-9]{5}$')
code=${title##* }
[ "$code" != "$first" ] || fail "the host's code stayed $first"
echo "wrong code $wrong refused; the host's code went from $first to $code"
inet_join "$code"
await_titles 20 "$relayed_guest" guest || fail "the friend did not join with the new code"
await_titles 10 "$relayed_host" host || fail "the host does not show his friend joined"
end_game

# Hosted on all of the host's addresses, as by a player: a port is mapped
# only then.
mapped_game() { # natpmp|upnp
  inet_mapper host "$1"
  local listen=$bed_addr_host
  bed_addr_host=""
  start_copies
  bed_addr_host=$listen
  inet_host
  inet_join "$code"
  await_titles 20 '^Tavik Spit - Playing with Nethost, connected directly$' guest ||
    fail "through the port mapped by $1 the line is not direct"
  await_titles 10 '^Tavik Spit - Playing with Netguest, connected directly$' host ||
    fail "the host does not show the direct line"
  cat "$tmp/mapper.out"
  grep -q '^mapped 203\.0\.113\.1:' "$tmp/mapper.out" || fail "$1 mapped no port"
  play_round "$1"
  # Leaving the network game gives the port back.
  press host alt+n l
  for _ in $(seq 50); do grep -q '^given back' "$tmp/mapper.out" && break; sleep 0.1; done
  grep -q '^given back' "$tmp/mapper.out" || fail "the port mapped by $1 was not given back"
  end_game
  kill "$inet_mapper_pid"
}

echo "== 5. a router that maps a port by NAT-PMP, and one by UPnP"
mapped_game natpmp
mapped_game upnp

echo "== 6. both behind one router"
bed_down
bed_left_nothing "$prefix" || fail "the first bed left something behind"
inet_up together 0
prefix=$bed
inet_servers
start_copies
inet_host
inet_join "$code"
await_titles 20 '^Tavik Spit - Playing with Nethost, connected directly$' guest ||
  fail "behind one router the line is not direct"
await_titles 10 '^Tavik Spit - Playing with Netguest, connected directly$' host ||
  fail "the host does not show the direct line"
play_round direct
end_game

bed_down
bed_left_nothing "$prefix" || fail "the bed left something behind"
echo "PASS"
