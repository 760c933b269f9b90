#!/usr/bin/env bash
# The real program in a private X server, with the keyboard only: deal a
# shuffled game, save it into slot 1 (Ctrl+S, Enter, Enter), quit, start
# again, deal another game, load slot 1 (Ctrl+L, Enter), and find the table
# exactly as it was before the save, pixel for pixel.
# usage: save_load_e2e.sh PATH/TO/tavik-spit     (exit 77: no Xvfb, skipped; 1 when CI is set)
#   E2E_SHOTS=DIR keeps the screenshots there.
set -euo pipefail

exe=$(realpath "$1")
source "$(dirname "$0")/private_x.sh"
e2e_require xdotool import convert compare
e2e_start_x

# Two keyboard players, shuffled deals, no save prompts.
e2e_settings <<'CONF'
[Settings]
Controls=2
ShuffleTimes=7
SavePrompts=No
CONF

press() { xdotool key --delay 40 "$@"; }
start() { # name of the first screenshot
  "$exe" 2>>"$tmp/app.log" &
  app=$!
  pids+=($app)
  main=$(find_window '^Tavik Spit$')
  steady_shot "$1"
  xdotool windowfocus --sync "$main"
}
# The table of the main window: its client area below the menu bar.
table() { # shot -> cropped picture
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$main")
  eval "$geometry"
  convert "$tmp/$1.png" -crop "${WIDTH}x$((HEIGHT - 40))+$X+$((Y + 40))" +repage "$tmp/$1-table.png"
}
quit() {
  xdotool windowfocus --sync "$main"
  press ctrl+q
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "Ctrl+Q did not close the program"
  wait "$app" || fail "the program ended with an error"
}

# ---- deal and save --------------------------------------------------------------
start empty
press F2
steady_shot before empty  # the whole deal, and the status bar written after it
table before
press ctrl+s
find_window '^Save Game$' >/dev/null
steady_shot save-dialog before
press Return       # slot 1 is selected: the name entry starts
steady_shot name-entry save-dialog
press Return       # the names as offered: saved
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Save Game$' >/dev/null || break; sleep 0.1; done
xdotool search --onlyvisible --name '^Save Game$' >/dev/null && fail "the save dialog stayed open"
grep -q '^\[SaveGame1\]' "$conf" || fail "no slot 1 in the settings"
grep -q '^Name=Save Game 1$' "$conf" || fail "slot 1 is not named 'Save Game 1'"
quit

# ---- start again, deal another game, load --------------------------------------------
sleep 1.1  # another second: another shuffle (the deal's seed is the clock's second)
start empty-again
press F2
steady_shot other empty-again
table other
compare -metric AE "$tmp/before-table.png" "$tmp/other-table.png" null: 2>"$tmp/ae" || true
[ "$(cat "$tmp/ae")" != 0 ] || fail "the second deal is the same game: nothing to show"
press ctrl+l
find_window '^Load Game$' >/dev/null
steady_shot load-dialog other
press Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Load Game$' >/dev/null || break; sleep 0.1; done
# The loaded table is drawn once the dialog is gone: up to 5 s for it.
for _ in $(seq 25); do
  shot after
  table after
  compare -metric AE "$tmp/before-table.png" "$tmp/after-table.png" "$tmp/diff.png" 2>"$tmp/ae" || true
  [ "$(cat "$tmp/ae")" = 0 ] && break
  sleep 0.2
done
[ -n "${E2E_SHOTS:-}" ] && cp "$tmp/diff.png" "$E2E_SHOTS/"
[ "$(cat "$tmp/ae")" = 0 ] || fail "the loaded table differs from the saved one in $(cat "$tmp/ae") pixels"
quit
echo "PASS"
