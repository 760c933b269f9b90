#!/usr/bin/env bash
# Key-to-screen latency of the real program with nobody listening and with an
# assistive technology listening: the same measurement as run.sh's keyboard
# run (two keyboard players: cursor moves, spit requests, rows selected,
# cards played, until the first changed pixel), once plain and once with the
# accessibility bus up, Qt's accessibility on and a listener registered for
# focus, name, text and state events (a11y_listener.py), which the program
# then sends with every key. Both runs share one private D-Bus session and X
# server. Prints each run's median and 99th percentile.
#   bench/latency/a11y_run.sh [BUILD_DIR [GAMES]]      (default build, 20 games)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=$(realpath "${1:-$top/build}")
games=${2:-20}

if [ -z "${A11Y_RUN_IN_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "dbus-run-session is missing (dbus)"; exit 1; }
  A11Y_RUN_IN_SESSION=1 exec dbus-run-session -- "$0" "$build" "$games"
fi

exe=$build/tavik-spit
probe=$build/bench/latency/key_latency
[ -x "$probe" ] || { echo "build key_latency first (libxtst-dev, libxdamage-dev)"; exit 1; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "at-spi2-core is missing"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is missing"; exit 1; }
source "$top/tests/e2e/private_x.sh"
source "$here/probe_program.sh"
e2e_require xdotool
e2e_start_x

# run.sh's table: no shuffling, no countdown, a fixed window.
e2e_settings <<CONF
[Settings]
Controls=2
ShuffleTimes=0
SpitDelay=No
SavePrompts=No

[Player1Keys]
Select=13
CONF

measure() { # label, then env(1)'s arguments for the program
  echo "== $1"
  shift
  probe_program keys "$@"
}

# Plain: no accessibility bus at all, as on most desktops.
measure "nobody listening" -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$tmp/bus.log" &
pids+=($!)
/usr/bin/python3 "$here/a11y_listener.py" "$tmp/listening" >"$tmp/listener.log" 2>&1 &
listener=$!
pids+=("$listener")
for _ in $(seq 100); do [ -s "$tmp/listening" ] && break; sleep 0.1; done
[ -s "$tmp/listening" ] || fail "the listener did not start: $(cat "$tmp/listener.log")"
measure "an assistive technology listening" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
kill -TERM "$listener"
wait "$listener" 2>/dev/null || true
cat "$tmp/listener.log"
