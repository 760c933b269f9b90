#!/usr/bin/env bash
# A whole game played by ear: the real program in a private X server, D-Bus
# session and accessibility bus, with Qt's accessibility on; Player 1 at the
# keyboard against a slow computer. reader_player.py knows nothing but what
# AT-SPI says (the focused pile, the piles' names, the announcements) and
# sends only keys. The game must reach its end, and the reader's moves must
# be legal nine times in ten or more: a player guessing from nothing plays a
# fitting card about one time in six, while the few refusals a listening
# player meets come from the computer playing on a pile between his hearing
# it and his card landing there.
# usage: reader_e2e.sh PATH/TO/tavik-spit      (exit 77: a tool missing, skipped; 1 when CI is set)
#   READER_SECONDS=N  gives the game up after N seconds (default 360).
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
# spit. The reader then wins every round, and the game ends after three, in
# about a minute, even on two busy cores. With one action a second, the
# computer won a round now and then on a busy machine, and each such round
# made the game longer: five rounds took three minutes.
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

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$tmp/bus.log" &
pids+=($!)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe" 2>"$tmp/app.log" &
app=$!
pids+=($app)
main=$(find_window '^Tavik Spit$')
xdotool windowfocus --sync "$main"

started=$(date +%s)
/usr/bin/python3 "$here/reader_player.py" "$app" "${READER_SECONDS:-360}" | tee "$tmp/reader.log" ||
  fail "the game did not reach its end (the program's last errors: $(tail -n 5 "$tmp/app.log"))"
echo "time: $(($(date +%s) - started)) s"

read -r moves legal < <(awk '/^moves /{print $2, $4}' "$tmp/reader.log")
[ "$moves" -gt 0 ] || fail "the reader made no move"
[ $((legal * 10)) -ge $((moves * 9)) ] || fail "only $legal of the reader's $moves moves were legal"

grep -q "window 'Congratulations': .*is the winner after" "$tmp/reader.log" ||
  grep -q '^game draw' "$tmp/reader.log" || fail "the reader did not hear the game's end message"
# The reader answered the windows of the game's end; the program closes as it should.
xdotool windowfocus --sync "$main"
xdotool key ctrl+q
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Ctrl+Q did not close the program"
wait "$app" || fail "the program ended with an error: $(tail -n 5 "$tmp/app.log")"
echo "PASS"
