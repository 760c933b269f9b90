#!/usr/bin/env bash
# The real program in a private X server, driven by keys like a player:
#   - it opens where the stored placement says, with an empty table;
#   - F2 deals (face-up cards where the layout puts them, green between);
#   - the players' keys move a cursor and start a spit countdown;
#   - a second copy started meanwhile shows its message and ends, the first plays on;
#   - Ctrl+Q closes it and the "Window" values are stored in form units;
#   - a copy that was killed does not keep the next one from starting, and the next one
#     clears what a copy killed in a save left of the settings file's lock; a second copy
#     refused while the first runs leaves them alone.
# usage: window_e2e.sh PATH/TO/tavik-spit        (exit 77: no Xvfb, skipped; 1 when CI is set)
#   E2E_SHOTS=DIR keeps the screenshots there.
set -euo pipefail

exe=$(realpath "$1")
source "$(dirname "$0")/private_x.sh"
e2e_require xdotool import convert
e2e_start_x

# ---- the stored settings: two keyboard players, no shuffling ------------------
e2e_settings <<'EOF'
[Settings]
Controls=2
ShuffleTimes=0
SpitDelay=Yes

[Player1Keys]
Select=13
EOF
# Window at (10, 20), 800 x 600 pixels.
win_x=10 win_y=20 win_w=800 win_h=600

# ---- helpers -------------------------------------------------------------------
# Fraction of the pixels of a rectangle that are pure white.
white() { # shot x y w h
  convert "$tmp/$1.png" -crop "$4x$5+$2+$3" +repage -fill black +opaque white \
    -format '%[fx:mean]' info:
}
# Fraction of the pixels of a rectangle close to a colour.
near() { # shot colour fuzz x y w h
  convert "$tmp/$1.png" -crop "$6x$7+$4+$5" +repage -fill black -opaque white \
    -fuzz "$3" -fill white -opaque "$2" -fuzz 0 -fill black +opaque white \
    -format '%[fx:mean]' info:
}
pixel() { # shot x y -> r,g,b
  convert "$tmp/$1.png" -format \
    "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:
}
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }
stored() { sed -n "/^\[Window\]/,/^\[/s/^$1=//p" "$conf"; }
press() { xdotool key --delay 40 "$@"; }
# Takes screenshot NAME again and again until CHECK (a command) passes on it,
# for up to 10 s; false when it never does.
shot_until() { # name check...
  local name=$1
  shift
  for _ in $(seq 40); do
    shot "$name"
    "$@" && return 0
    sleep 0.25
  done
  return 1
}

# ---- start -------------------------------------------------------------------------
"$exe" 2>"$tmp/app.log" &
app=$!
pids+=($app)
main=$(find_window '^Tavik Spit$')
xdotool windowfocus --sync "$main"
at_stored_place() {
  read -r gx gy < <(xdotool getwindowgeometry --shell "$main" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
  [ "$gx,$gy" = "$win_x,$win_y" ]
}
for _ in $(seq 40); do at_stored_place && break; sleep 0.25; done
at_stored_place || fail "window at $gx,$gy, stored $win_x,$win_y"

# The table starts below the menu bar: the first green row.
table_top() {
  menu=$(convert "$tmp/start.png" -crop "1x120+$((win_x + 2))+$win_y" +repage txt:- |
    awk -F'[,:]' '/#008000/ && !found { print $2; found = 1 }')
  [ -n "$menu" ]
}
shot_until start table_top || fail "no green table in the window"

# The layout of 71 x 96 cards in the table's area (default row spreads).
client_w=$win_w client_h=$((win_h - menu))
col_gap=$(((client_w - 7 * 71 - 102) / 8))
row_gap=$(((client_h - 51 - 416) / 4))
col_x() { if [ "$1" = 0 ]; then echo $((win_x + col_gap)); else echo $((win_x + $1 * 71 + ($1 + 1) * col_gap + 51)); fi; }
row2_y=$((win_y + menu + 256 + 3 * row_gap + 51))  # Player 1's rows
row0_y=$((win_y + menu + row_gap))                 # Player 2's rows
row1_y=$((win_y + menu + 160 + 2 * row_gap + 51))  # the middle row

# Before the first deal every place is empty: its marker is drawn, no card.
below "$(white start "$(col_x 1)" "$row2_y" 71 96)" 0.2 || fail "a card before the deal"
below "$(near start '#008000' 0 "$(col_x 1)" "$row2_y" 71 96)" 0.97 ||
  fail "no empty place marked before the deal"

# ---- F2 deals ------------------------------------------------------------------------
press F2
# The deal ends with Player 2's fifth face-up card; the checks below then say
# what is missing if it never comes.
last_card_dealt() { above "$(white dealt "$(col_x 5)" "$((row0_y + 16))" 71 96)" 0.6; }
shot_until dealt last_card_dealt || true
for c in 1 2 3 4 5; do
  # Player 1's face-up cards lie 4 pixels lower for each face-down card above them.
  fy=$((row2_y + 4 * (c - 1)))
  above "$(white dealt "$(col_x "$c")" "$fy" 71 96)" 0.6 || fail "no face-up card in Player 1's row $c"
  above "$(white dealt "$(col_x "$c")" "$((row0_y + 4 * (c - 1)))" 71 96)" 0.6 ||
    fail "no face-up card in Player 2's row $c"
done
gap_x=$(($(col_x 1) + 71 + col_gap / 2))
[ "$(pixel dealt "$gap_x" "$((row2_y + 40))")" = "0,128,0" ] || fail "no green between the rows"
# The draw piles show backs, not faces and not the table.
dx=$(($(col_x 6) + 10 + 20)) dy=$((row1_y - 10 + 30))
below "$(white dealt "$dx" "$dy" 30 40)" 0.6 || fail "Player 1's draw pile shows no back"
[ "$(pixel dealt "$dx" "$dy")" != "0,128,0" ] || fail "Player 1's draw pile is empty"

# ---- keys: Player 2's cursor moves from his draw pile to his first row ---------------
cx=$(($(col_x 1) + 35 - 16)) cy=$((row0_y + 48 - 16))
cyan_before=$(near dealt '#00ffff' 30% "$cx" "$cy" 32 32)
press Up
cursor_moved() {
  above "$(near cursor '#00ffff' 30% "$cx" "$cy" 32 32)" "$(awk -v b="$cyan_before" 'BEGIN { print b + 0.05 }')"
}
shot_until cursor cursor_moved || true
cyan_after=$(near cursor '#00ffff' 30% "$cx" "$cy" 32 32)
above "$cyan_after" "$(awk -v b="$cyan_before" 'BEGIN { print b + 0.05 }')" ||
  fail "Player 2's cursor did not reach his first row ($cyan_before -> $cyan_after)"

# ---- a second copy is refused, the first plays on --------------------------------------
# A lock-removal marker as a copy killed in a save leaves it: only the copy that holds
# the single-copy lock may clear it.
: >"$conf.lock.rmlock"
sum_before=$(md5sum <"$conf")
"$exe" 2>"$tmp/second.log" &
second=$!
pids+=($second)
error=$(find_window '^Error$')
shot second
xdotool windowfocus --sync "$error"
xdotool key Return
for _ in $(seq 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && fail "the second copy did not end"
set +e; wait "$second"; status=$?; set -e
[ "$status" -ne 0 ] || fail "the second copy ended with success"
kill -0 "$app" 2>/dev/null || fail "the first copy ended too"
[ "$(md5sum <"$conf")" = "$sum_before" ] || fail "the second copy touched the settings"
[ -e "$conf.lock.rmlock" ] || fail "the refused copy removed the lock-removal marker"
rm "$conf.lock.rmlock"

# ---- both players ask for a spit: the countdown shows over the middle ----------------
xdotool windowfocus --sync "$main"
press Return n space
ox=$(($(col_x 1) + col_gap)) oy=$((row1_y - 51))
ow=$(($(col_x 6) - col_gap - ox)) oh=$((row2_y - row_gap - oy))
digit_shown() { above "$(near countdown '#ff7fff' 3% "$ox" "$oy" "$ow" "$oh")" 0.02; }
shot_until countdown digit_shown || fail "no countdown digit"
# The two players' cards lie on the play piles once the countdown is over
# (3 s): white faces between the draw piles, wherever the wider window puts
# the piles.
spit_card() { above "$(white spit "$ox" "$row1_y" "$ow" 96)" 0.15; }
shot_until spit spit_card || fail "no card on play pile 1 after the spit"

# ---- Ctrl+Q closes the window and stores its placement ---------------------------------
xdotool windowfocus --sync "$main"
press ctrl+q
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Ctrl+Q did not close the program"
set +e; wait "$app"; status=$?; set -e
[ "$status" -eq 0 ] || fail "the program ended with $status"
for pair in Maximized=No Left=150 Top=300 Width=12000 Height=9000; do
  [ "$(stored "${pair%%=*}")" = "${pair#*=}" ] ||
    fail "stored ${pair%%=*} is '$(stored "${pair%%=*}")', expected ${pair#*=}"
done
# ---- a killed copy leaves its lock behind: the next start takes it over ---------------
"$exe" 2>>"$tmp/app.log" &
killed=$!
pids+=($killed)
find_window '^Tavik Spit$' >/dev/null
kill -KILL "$killed"
wait "$killed" 2>/dev/null || true
# As if it was killed while a save took over an older lock: the lock names the dead
# copy and its empty marker stays behind.
printf '%s\ntavik-spit\n%s\n' "$killed" "$(uname -n)" >"$conf.lock"
: >"$conf.lock.rmlock"
"$exe" 2>>"$tmp/app.log" &
next=$!
pids+=($next)
find_window '^Tavik Spit$' >/dev/null
xdotool search --onlyvisible --name '^Error$' >/dev/null 2>&1 && fail "refused after a killed copy"
[ -e "$conf.lock.rmlock" ] && fail "the lock-removal marker of a killed copy was left"
[ -e "$conf.lock" ] && fail "the settings lock of a killed copy was left"
echo "PASS"
