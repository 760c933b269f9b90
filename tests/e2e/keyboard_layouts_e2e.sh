#!/usr/bin/env bash
# The real program in a private X server with the keyboard layout switched
# under it, keys pressed as the layout's own characters (so each press comes
# from the key that carries that character on the layout):
#   - French: the digit row, unshifted "&" and "é", is Player 1's Row 1 and
#     Row 2;
#   - German: "ö" (where a US keyboard has ";") is Player 2's Row 4;
#   - US-International: the dead apostrophe is Player 2's Row 5;
#   - Russian: the Cyrillic letter on the J key is Player 2's Row 1.
# Both players use the keyboard with the cyan cursor; a cursor is found by
# its colour over the face-up card it moved to.
# usage: keyboard_layouts_e2e.sh PATH/TO/tavik-spit   (exit 77: no Xvfb, skipped; 1 when CI is set)
#   E2E_SHOTS=DIR keeps the screenshots there.
set -euo pipefail

exe=$(realpath "$1")
source "$(dirname "$0")/private_x.sh"
e2e_require xdotool import convert compare setxkbmap
# The server keeps the layout set while no other client is connected: it
# never resets (see e2e_start_x).
e2e_start_x

e2e_settings <<'CONF'
[Settings]
Controls=2
Cursor1=2
Cursor2=2
ShuffleTimes=0
SpitDelay=Yes
CONF
win_x=10 win_y=20 win_w=800 win_h=600

# Fraction of the pixels of a rectangle close to cyan.
cyan() { # shot x y w h
  convert "$tmp/$1.png" -crop "$4x$5+$2+$3" +repage -fill black -opaque white \
    -fuzz 30% -fill white -opaque '#00ffff' -fuzz 0 -fill black +opaque white \
    -format '%[fx:mean]' info:
}
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
press() { xdotool key --delay 40 "$@"; }

setxkbmap fr
"$exe" 2>"$tmp/app.log" &
pids+=($!)
main=$(find_window '^Tavik Spit$')
xdotool windowfocus --sync "$main"
# The table begins below the menu bar.
await_table "$win_x" "$win_y"
# The table ends where the status bar begins: the last green pixel down the
# left margin.
table_end=$(convert "$tmp/start.png" -crop "1x${win_h}+$((win_x + 2))+$win_y" +repage txt:- |
  awk -F'[,:]' '/#008000/ { last = $2 } END { print last }')
client_h=$((table_end + 1 - menu))
col_gap=$(((win_w - 7 * 71 - 102) / 8))
row_gap=$(((client_h - 51 - 416) / 4))
col_x() { echo $((win_x + $1 * 71 + ($1 + 1) * col_gap + 51)); }
p1_rows_y=$((win_y + menu + 256 + 3 * row_gap + 51))
p2_rows_y=$((win_y + menu + row_gap))

# The cursor over the face-up card of a row: column c (1..5), the card lying
# 4 pixels lower for each face-down card above it.
cursor_at() { # shot column rows_y
  local x=$(($(col_x "$2") + 35 - 16)) y=$(($3 + 4 * ($2 - 1) + 48 - 16))
  above "$(cyan "$1" "$x" "$y" 32 32)" 0.05
}
# Takes settled screenshots NAME until one shows the cursor on column c of
# the rows at rows_y, up to five of them: false if none does.
shows_cursor() { # name column rows_y
  local _
  for _ in $(seq 5); do
    steady_shot "$1"
    cursor_at "$1" "$2" "$3" && return 0
  done
  return 1
}

press F2
steady_shot dealt start
cursor_at dealt 1 "$p1_rows_y" && fail "a cursor on Player 1's row 1 before any key"

# French: the unshifted digit row gives "&" and "é".
press ampersand
shows_cursor fr_1 1 "$p1_rows_y" || fail "French '&' (the 1 key) did not move Player 1 to row 1"
press eacute
shows_cursor fr_2 2 "$p1_rows_y" || fail "French 'é' (the 2 key) did not move Player 1 to row 2"
cursor_at fr_2 1 "$p1_rows_y" && fail "Player 1's cursor stayed on row 1"

# German, switched while the program runs. The server tells the program of
# the new layout before it sends the next key, so that key is read on it.
setxkbmap de
press odiaeresis
shows_cursor de 4 "$p2_rows_y" || fail "German 'ö' did not move Player 2 to row 4"

setxkbmap us -variant intl
press dead_acute
shows_cursor us_intl 5 "$p2_rows_y" || fail "the dead apostrophe did not move Player 2 to row 5"

setxkbmap ru
press Cyrillic_o
shows_cursor ru 1 "$p2_rows_y" || fail "Russian 'о' (the J key) did not move Player 2 to row 1"
echo "PASS"
