#!/usr/bin/env bash
# Two real programs on one display, as on two machines: one hosts a game on
# 127.0.0.1, the other finds it on the network and joins it with the host's
# code. The host deals; each player asks for the spit and plays a card with
# his own keys. Each move shows on both screens, and both tables agree, the
# guest's turned round: his own rows at the bottom.
# usage: network_e2e.sh PATH/TO/tavik-spit     (exit 77: no Xvfb, skipped; 1 when CI is set)
#   E2E_SHOTS=DIR keeps the screenshots there.
set -euo pipefail

exe=$(realpath "$1")
here=$(dirname "$0")
source "$here/private_x.sh"
source "$here/two_copies.sh"
e2e_require xdotool import convert compare
e2e_start_x

# Two keyboard players each (the guest's own choice), the unshuffled deal,
# no countdown; Enter acts on the pile under the cursor.
settings=(Controls=2 ShuffleTimes=0 SpitDelay=No SavePrompts=No "" "[Player1Keys]" Select=13)
start_copy host 0 "${settings[@]}"
start_copy guest 9750 "${settings[@]}"

host_game $((20000 + RANDOM % 30000))
join_game
title_of host '^Tavik Spit - Playing with ' >/dev/null
steady_shot joined

press() { # copy keys...
  as_copy "$1"
  shift
  xdotool key --delay 60 "$@"
}
# One copy's window in the screenshot NAME, as NAME-COPY.
window_of() { # name copy
  local id="${2}_window" geometry
  geometry=$(xdotool getwindowgeometry --shell "${!id}")
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$geometry"
  convert "$tmp/$1.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$tmp/$1-$2.png"
}
changed() { # copy from to
  window_of "$2" "$1"
  window_of "$3" "$1"
  [ "$(differing "$2-$1" "$3-$1")" != 0 ]
}

press host F2
steady_shot dealt joined
changed guest joined dealt || fail "the host's deal did not reach the guest's screen"
press host Tab Return
press guest Tab Return
steady_shot spit dealt
changed host dealt spit || fail "the spit did not start on the host's screen"
changed guest dealt spit || fail "the spit did not start on the guest's screen"

press guest 2 Return e Return
steady_shot guest-played spit
changed host spit guest-played || fail "the guest's card did not reach the host's screen"
press host 4 Return e Return
steady_shot host-played guest-played
changed guest guest-played host-played || fail "the host's card did not reach the guest's screen"

# Both cursors back on their draw piles; both tables agree, turned round.
press host Tab
press guest Tab
steady_shot end host-played
window_of end host
window_of end guest
tables_agree "$tmp/end-host.png" "$tmp/end-guest.png" || fail "the guest's table is not the host's turned round"
echo "PASS"
