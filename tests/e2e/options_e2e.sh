#!/usr/bin/env bash
# The Options and Deck dialogs of the real program in a private X server,
# worked with the keyboard alone, from an empty settings file:
#   - the first start asks who plays; Escape leaves it, storing nothing;
#   - Ctrl+O, Space on Player 1's picture (Keyboard), Tab Tab, Space on
#     Player 2's picture (Computer), Tab on to the Computer Speed scroll bar,
#     Page Down and Right Right (800 to 920), Enter: "Controls" is stored as 5
#     and "Speed" as 920;
#   - F2 deals and F3 pauses at once, before the computer's first move: the
#     settled table shows the deal alone. F3 plays on and the computer moves:
#     paused again, Player 2's side (his rows, or his draw pile, where his
#     request for a spit shows) differs from the deal, which no deal alone
#     does;
#   - Ctrl+D, Right, Enter: "Deck" is stored as 2 and both draw piles show
#     the new back;
#   - started again, the program does not ask who plays.
# usage: options_e2e.sh PATH/TO/tavik-spit      (exit 77: no Xvfb, skipped; 1 when CI is set)
#   E2E_SHOTS=DIR keeps the screenshots there.
set -euo pipefail

exe=$(realpath "$1")
source "$(dirname "$0")/private_x.sh"
e2e_require xdotool import convert compare
e2e_start_x

# How many pixels of a rectangle differ between two screenshots.
changed() { # shot1 shot2 x y w h
  convert "$tmp/$1.png" -crop "$5x$6+$3+$4" +repage "$tmp/a.png"
  convert "$tmp/$2.png" -crop "$5x$6+$3+$4" +repage "$tmp/b.png"
  compare -metric AE "$tmp/a.png" "$tmp/b.png" null: 2>&1 || true
}
stored() { sed -n "/^\[Settings\]/,/^\[/s/^$1=//p" "$conf"; }
gone() { # name: waits up to 5 s for the window to close
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window $1 stayed open"
}
press() { xdotool key --delay 60 "$@"; }

# ---- start from nothing stored ---------------------------------------------------
[ ! -e "$conf" ] || fail "a settings file before the start"
"$exe" 2>"$tmp/app.log" &
pids+=($!)
main=$(find_window '^Tavik Spit$')
chooser=$(find_window '^Who plays\?$')
xdotool windowfocus --sync "$chooser"
press Escape
gone '^Who plays\?$'
[ ! -e "$conf" ] || fail "the chooser left alone stored settings"
xdotool windowfocus --sync "$main"
read -r wx wy < <(xdotool getwindowgeometry --shell "$main" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
read -r tw th < <(xdotool getwindowgeometry --shell "$main" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w, h}')
# The table begins below the menu bar.
await_table "$wx" "$wy"

# ---- Options with the keyboard alone ------------------------------------------------
press ctrl+o
find_window '^Options$' >/dev/null
steady_shot options start
press space Tab Tab space
# Player 2's cursor, the save prompts, then the speed's scroll bar.
press Tab Tab Tab Next Right Right
steady_shot options-chosen options
press Return
gone '^Options$'
[ "$(stored Controls)" = 5 ] || fail "Controls stored as '$(stored Controls)', expected 5"
[ "$(stored Speed)" = 920 ] || fail "Speed stored as '$(stored Speed)', expected 920"
[ "$(stored FaceDownGap)" = 0.04 ] || fail "FaceDownGap stored as '$(stored FaceDownGap)'"

# ---- a game against the computer ------------------------------------------------------
# The keys reach the table again without clicking it. At speed 920 the
# computer moves about once a second; the pause 60 ms after the deal comes
# long before its first move, and while paused it does nothing.
press F2 F3
steady_shot dealt start
# Player 2's places, at any zoom the window gives the cards: his rows in the
# table's top third and his draw pile at the left of the middle row. The play
# piles, Player 1's draw pile (his cursor) and the pause notice lie outside.
third=$(((th - menu) / 3))
computer_changed() { # shot1 shot2: pixels of Player 2's places that differ between them
  local rows pile
  rows=$(changed "$1" "$2" "$wx" "$((wy + menu))" "$tw" "$third")
  pile=$(changed "$1" "$2" "$wx" "$((wy + menu + third))" "$((tw / 5))" "$third")
  echo $((rows + pile))
}
# The places hold what was dealt there: the rows and the draw pile.
[ "$(computer_changed start dealt)" -gt 5000 ] || fail "nothing dealt in Player 2's places"
# Played on, the table shows the cursors again; paused, it shows the game
# alone, as the dealt table did: a change there is a move.
press F3
moved=0
for _ in $(seq 10); do
  steady_shot playing
  [ "$(computer_changed dealt playing)" -gt 200 ] || continue
  press F3
  steady_shot paused playing
  if [ "$(computer_changed dealt paused)" -gt 200 ]; then moved=1; break; fi
  press F3
done
[ "$moved" = 1 ] || fail "the computer did not move: Player 2's rows and draw pile are as dealt"

# ---- Deck: another back on the draw piles --------------------------------------------
# Still paused: nothing moves while the piles are compared.
press ctrl+d
find_window '^Select a Deck$' >/dev/null
steady_shot deck paused
press Right Return
gone '^Select a Deck$'
[ "$(stored Deck)" = 2 ] || fail "Deck stored as '$(stored Deck)', expected 2"
# The left and the right fifth of the table, where the draw piles lie at any
# zoom; nothing else there moves while the game is paused.
fifth=$((tw / 5))
new_back_on() { # x: the draw pile near x shows another back than before
  [ "$(changed paused new-back "$1" "$((wy + menu))" "$fifth" "$((th - menu - 60))")" -gt 1000 ]
}
# The table is drawn again once the dialog has gone: a few settled screens.
for _ in $(seq 5); do
  steady_shot new-back deck
  new_back_on "$wx" && new_back_on "$((wx + tw - fifth))" && break
done
for x in "$wx" "$((wx + tw - fifth))"; do
  new_back_on "$x" || fail "the draw pile near x=$x still shows the old back"
done
# ---- a second start asks nothing ----------------------------------------------------
press ctrl+q
for _ in $(seq 50); do kill -0 "${pids[-1]}" 2>/dev/null || break; sleep 0.1; done
! kill -0 "${pids[-1]}" 2>/dev/null || fail "the program did not end"
"$exe" 2>>"$tmp/app.log" &
pids+=($!)
find_window '^Tavik Spit$' >/dev/null
await_table "$wx" "$wy"
! xdotool search --onlyvisible --name '^Who plays\?$' >/dev/null 2>&1 ||
  fail "the second start asked who plays"
echo "PASS"
