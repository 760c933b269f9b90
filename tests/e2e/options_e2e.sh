#!/usr/bin/env bash
# The Options and Deck dialogs of the real program in a private X server,
# worked with the keyboard alone, from an empty settings file:
#   - Ctrl+O, Space on Player 1's picture (Keyboard), Tab Tab, Space on
#     Player 2's picture (Computer), Tab on to the Computer Speed scroll bar,
#     Page Down and Right Right (800 to 902), Enter: "Controls" is stored as 5
#     and "Speed" as 902;
#   - F2 deals and the computer plays Player 2's side: his cards move;
#   - Ctrl+D, Right, Enter: "Deck" is stored as 2 and both draw piles show
#     the new back.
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
press() { xdotool key --delay 60 "$@"; sleep 0.3; }

# ---- start from nothing stored ---------------------------------------------------
[ ! -e "$conf" ] || fail "a settings file before the start"
"$exe" 2>"$tmp/app.log" &
pids+=($!)
main=$(find_window '^Tavik Spit$')
sleep 0.5
xdotool windowfocus --sync "$main"
read -r wx wy < <(xdotool getwindowgeometry --shell "$main" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')

# ---- Options with the keyboard alone ------------------------------------------------
press ctrl+o
options=$(find_window '^Options$')
shot options
press space Tab Tab space
# Player 2's cursor, the save prompts, then the speed's scroll bar.
press Tab Tab Tab Next Right Right
shot options-chosen
press Return
gone '^Options$'
[ "$(stored Controls)" = 5 ] || fail "Controls stored as '$(stored Controls)', expected 5"
[ "$(stored Speed)" = 902 ] || fail "Speed stored as '$(stored Speed)', expected 902"
[ "$(stored FaceDownGap)" = 0.04 ] || fail "FaceDownGap stored as '$(stored FaceDownGap)'"

# ---- a game against the computer ------------------------------------------------------
# The keys reach the table again without clicking it.
press F2
sleep 0.5
shot dealt
menu=$(convert "$tmp/dealt.png" -crop "1x120+$((wx + 2))+$wy" +repage txt:- |
  awk -F'[,:]' '/#008000/ && !found { print $2; found = 1 }')
[ -n "$menu" ] || fail "no green table in the window"
# Player 2 is the top half of the table: his rows and, on the left, his draw pile.
read -r tw th < <(xdotool getwindowgeometry --shell "$main" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w, h}')
top_h=$(((th - menu) / 2 - 10))
moved=0
for _ in $(seq 20); do
  sleep 0.5
  shot playing
  if [ "$(changed dealt playing "$wx" "$((wy + menu))" "$tw" "$top_h")" -gt 200 ]; then moved=1; break; fi
done
[ "$moved" = 1 ] || fail "the computer did not move Player 2's cards"

# ---- Deck: another back on the draw piles --------------------------------------------
press F3  # paused: nothing moves while the piles are compared
shot paused
press ctrl+d
find_window '^Select a Deck$' >/dev/null
shot deck
press Right Return
gone '^Select a Deck$'
[ "$(stored Deck)" = 2 ] || fail "Deck stored as '$(stored Deck)', expected 2"
row1_y=$((wy + menu + 213))  # the middle row: (3 x 0.17 + 4 x 0.04 + 1) x 96 + 2 + 51
new_back_on() { # x: the draw pile near x shows another back than before
  [ "$(changed paused new-back "$1" "$((row1_y - 20))" 120 110)" -gt 1000 ]
}
for _ in $(seq 25); do
  shot new-back
  new_back_on "$wx" && new_back_on "$((wx + tw - 71 - 60))" && break
  sleep 0.2
done
for x in "$wx" "$((wx + tw - 71 - 60))"; do
  new_back_on "$x" || fail "the draw pile near x=$x still shows the old back"
done
echo "PASS"
