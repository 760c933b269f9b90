#!/usr/bin/env bash
# The last round of a game played by ear: the real program in a private X
# server, D-Bus session and accessibility bus, with Qt's accessibility on;
# Player 1 at the keyboard against a slow computer. reader_player.py knows
# nothing but what AT-SPI says (the focused pile, the piles' names, the
# announcements, the windows' labels) and sends only keys. It loads the game
# saved in slot 1 (Ctrl+L, Enter): two rounds played, the third dealt, Player
# 1 left with ten cards in his rows and none to draw. He must win it, and the
# game with it, after three rounds, and answer the windows of the game's end.
# His moves must be legal nine times in ten or more: a player guessing from
# nothing plays a fitting card about one time in six, while the few refusals
# a listening player meets come from the computer playing on a pile between
# his hearing it and his card landing there.
# usage: reader_e2e.sh PATH/TO/tavik-spit      (exit 77: a tool missing, skipped; 1 when CI is set)
#   READER_WHOLE_GAME=1  plays a whole game from a new deal instead (about a
#                        minute), which must reach its end, won or drawn.
#   READER_SECONDS=N     gives the game up after N seconds (default 120, 360
#                        for a whole game).
set -euo pipefail

exe=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

# The private D-Bus session first: everything below runs inside it.
if [ -z "${READER_E2E_IN_SESSION:-}" ]; then
  if ! command -v dbus-run-session >/dev/null; then
    source "$here/private_x.sh"
    e2e_skip "dbus-run-session is not installed"
  fi
  READER_E2E_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

source "$here/private_x.sh"
e2e_require xdotool
[ -x /usr/libexec/at-spi-bus-launcher ] || e2e_skip "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || e2e_skip "python3-pyatspi is not installed"
e2e_start_x

# Player 1 at the keyboard (Enter selects), the computer as Player 2 with one
# action every two seconds (a card takes it two: its row, then the pile),
# slow beside the reader; the unshuffled deal and no countdown before a
# spit. The reader then wins every round of a whole game, and it ends after
# three, in about a minute, even on two busy cores. With one action a second,
# the computer won a round now and then on a busy machine, and each such
# round made the game longer: five rounds took three minutes.
e2e_settings <<'CONF'
[Settings]
Controls=5
Speed=800
ShuffleTimes=0
SpitDelay=No
SavePrompts=No

[Player1Keys]
Select=13
CONF

# The saved game, as the program writes it: the 52 card codes (rank x 4 +
# suit: ace 0 .. king 12; clubs, diamonds, hearts, spades) pile by pile, and
# where each pile starts. The two rounds before left Player 1 ten cards, dealt
# as the deal does for a player who runs out: one face-up card on each row,
# face-down ones under it (0, 1, 2, 1, 1). All of them are sevens, eights and
# nines; the computer's next cards to spit are eights and tens, and its rows
# hold aces to fours, queens and kings, which never go on those: it only
# answers his requests for a spit, and the round is his.
code() { # card like 7H or TC -> its two digits
  local ranks=A23456789TJQK suits=CDHS
  local rank=${ranks%%"${1:0:1}"*} suit=${suits%%"${1:1:1}"*}
  printf '%02d' $((${#rank} * 4 + ${#suit}))
}
# From the bottom card up; a row's face-down pile, then its face-up pile.
saved_piles=(
  ''                                                   # Player 1's draw pile
  'AS 2S 3H 3S 4H 4S QS KH KS 5S 5H 5D 5C JS JH JD JC 6S 6H 6D 6C TS TH TD TC 8S 8H'
  '' '7C'  '9C' '7D'  '9D 8C' '7H'  '9H' '7S'  '9S' '8D'  # Player 1's rows 1 to 5
  '' 'AC'  '2C' '3D'  '4C QD' 'KC'  'AD 2D 4D' 'QC'  'AH 3C KD QH' '2H'  # the computer's
  '' ''                                                # the play piles
)
if [ -z "${READER_WHOLE_GAME:-}" ]; then
  cards='' starts='' count=0
  for pile in "${saved_piles[@]}"; do
    starts+=$(printf '%02d' "$count")
    for card in $pile; do
      cards+=$(code "$card")
      count=$((count + 1))
    done
  done
  [ "$count" = 52 ] || fail "the saved game holds $count cards"
  cat >>"$conf" <<CONF

[SaveGame1]
Name=The last round
Player1=Listener
Player2=Computer
Date=5/1/24
Cards=$cards
Piles=$starts
Round=2
RoundStarted=No
Computer=1800
HallOfFame=Yes
CONF
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$tmp/bus.log" &
pids+=($!)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe" 2>"$tmp/app.log" &
app=$!
pids+=($app)
main=$(find_window '^Tavik Spit$')
xdotool windowfocus --sync "$main"

started=$(date +%s)
if [ -n "${READER_WHOLE_GAME:-}" ]; then
  start=() seconds=${READER_SECONDS:-360}
else
  start=(--load) seconds=${READER_SECONDS:-120}
fi
/usr/bin/python3 "$here/reader_player.py" "${start[@]}" "$app" "$seconds" | tee "$tmp/reader.log" ||
  fail "the game did not reach its end (the program's last errors: $(tail -n 5 "$tmp/app.log"))"
echo "time: $(($(date +%s) - started)) s"

read -r moves legal < <(awk '/^moves /{print $2, $4}' "$tmp/reader.log")
[ "$moves" -gt 0 ] || fail "the reader made no move"
[ $((legal * 10)) -ge $((moves * 9)) ] || fail "only $legal of the reader's $moves moves were legal"

if [ -n "${READER_WHOLE_GAME:-}" ]; then
  grep -q "window 'Congratulations': .*is the winner after" "$tmp/reader.log" ||
    grep -q '^game draw' "$tmp/reader.log" || fail "the reader did not hear the game's end message"
else
  grep -q "window 'Load Game': .* | The last round | " "$tmp/reader.log" ||
    fail "the reader did not hear the saved game in the Load Game dialog"
  # The saved game's two rounds and the last one.
  grep -q '^game you 3$' "$tmp/reader.log" ||
    fail "the reader did not hear that he won the game after 3 rounds"
  grep -q "window 'Congratulations': Player 1 (Bottom) is the winner after 3 rounds!" \
    "$tmp/reader.log" || fail "the reader did not hear the winner's message"
fi
# The reader answered the windows of the game's end; the program closes as it should.
xdotool windowfocus --sync "$main"
xdotool key ctrl+q
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Ctrl+Q did not close the program"
wait "$app" || fail "the program ended with an error: $(tail -n 5 "$tmp/app.log")"
echo "PASS"
