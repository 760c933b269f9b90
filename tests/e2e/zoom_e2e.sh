#!/usr/bin/env bash
# The real program filling a 1920 x 1080 screen with Zoom Cards to Window on:
# the dealt cards cover about four times the white they cover with the zoom
# off (twice as wide and twice as high), and View > Zoom Cards to Window
# switches between the two.
# usage: zoom_e2e.sh PATH/TO/tavik-spit        (exit 77: no Xvfb, skipped; 1 when CI is set)
#   E2E_SHOTS=DIR keeps the screenshots there.
set -euo pipefail

exe=$(realpath "$1")
source "$(dirname "$0")/private_x.sh"
e2e_require xdotool import convert
e2e_start_x -screen 0 1920x1080x24

cat >"$conf" <<'CONF'
[Settings]
Controls=2
ShuffleTimes=0

[View]
ZoomCards=Yes

[Window]
Left=0
Top=0
Width=28800
Height=16200
CONF

white() { # shot -> fraction of the screen that is pure white
  convert "$tmp/$1.png" -fill black +opaque white -format '%[fx:mean]' info:
}

"$exe" 2>"$tmp/app.log" &
pids+=($!)
main=$(find_window '^Tavik Spit$')
steady_shot empty
xdotool windowfocus --sync "$main"
xdotool key F2
steady_shot zoomed empty
zoomed=$(white zoomed)

xdotool key alt+v z
steady_shot plain zoomed
plain=$(white plain)
echo "white: zoomed $zoomed, plain $plain"
awk -v z="$zoomed" -v p="$plain" 'BEGIN { exit !(p > 0 && z > 3 * p) }' \
  || fail "the zoomed cards do not cover about four times the white ($zoomed against $plain)"

xdotool key alt+v z
steady_shot zoomed_again plain
[ "$(white zoomed_again)" = "$zoomed" ] || fail "switching the zoom on again draws another table"
echo "PASS"
