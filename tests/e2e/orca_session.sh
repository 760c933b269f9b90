# The screen reader itself beside the program, sourced by orca_e2e.sh after
# private_x.sh, inside a private D-Bus session (dbus-run-session) and once
# e2e_start_x has run: the accessibility bus, speech-dispatcher with its
# "dummy" output module playing into libao's null driver (nothing is heard and
# nothing leaves the machine), and Orca in its desktop or laptop layout, whose
# debug log (written line by line by orca_log.py) says what it would speak.
# Everything started here is in $pids, which private_x.sh's trap ends.
#   orca_require                   (exit 77, skipped, when Orca or a part is missing)
#   orca_bus_start                 the accessibility bus
#   orca_speech_start              speech-dispatcher, its socket in $XDG_RUNTIME_DIR
#   orca_start desktop|laptop      Orca, once it has said "Screen reader on"
#   orca_stop                      Orca, ended as a person ends it (SIGTERM)
#   orca_mark                      a MARK: where the log stands now
#   orca_key KEY...                xdotool keys, one at a time; sets $orca_sent
#                                  (the mark before them) and $orca_sent_at
#   orca_press KEYCODE...          physical keys by X key code, Num Lock as it is
#                                  (orca_log.py press; xdotool cannot do it)
#   orca_numlock on|off            the X server's Num Lock
#   orca_said_since MARK [TIME]    each utterance after MARK: TIME<tab>TEXT, or
#                                  +SECONDS<tab>TEXT after the time of day TIME
#   orca_wait_for REGEX SECONDS [MARK]
#                                  the first utterance after MARK (default
#                                  $orca_sent) that REGEX finds; fails when none
#                                  comes in time
#   orca_settle [QUIET [MAX]]      waits until Orca has said nothing new for
#                                  QUIET seconds (default 1), MAX at most (5)
#   orca_keys_since MARK           each key press Orca heard, and its fate
#   orca_trace_since MARK          the events Orca took, its focus, its words
# ORCA_E2E_LOGS=DIR keeps Orca's debug logs there.

orca_helper="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/orca_log.py"
orca_py() { /usr/bin/python3 "$orca_helper" "$@"; }

orca_require() {
  [ -x /usr/bin/orca ] || e2e_skip "orca is not installed"
  [ -x /usr/libexec/at-spi-bus-launcher ] || e2e_skip "at-spi2-core is not installed"
  command -v speech-dispatcher >/dev/null || e2e_skip "speech-dispatcher is not installed"
  [ -x /usr/lib/speech-dispatcher-modules/sd_dummy ] ||
    e2e_skip "speech-dispatcher's dummy output module is missing"
  /usr/bin/python3 -c 'import pyatspi, speechd' 2>/dev/null ||
    e2e_skip "python3-pyatspi or python3-speechd is not installed"
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "orca_session.sh needs a private D-Bus session"
}

orca_bus_start() {
  # GSettings in memory: the bus launcher's IsEnabled, which Orca sets,
  # is stored nowhere.
  export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$tmp/bus.log" &
  pids+=($!)
}

orca_speech_start() {
  local dir="$tmp/speechd" _
  mkdir -p "$dir"
  # speech-dispatcher aborts when its module's audio fails to open: libao's
  # null driver opens and plays into nothing.
  printf 'default_driver=null\n' >"$HOME/.libao"
  cat >"$dir/speechd.conf" <<CONF
LogLevel 3
LogDir "$dir"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
CONF
  export SPEECHD_ADDRESS="unix_socket:$XDG_RUNTIME_DIR/speechd.sock"
  speech-dispatcher --run-single --timeout 0 --config-dir "$dir" \
    --communication-method unix_socket --socket-path "$XDG_RUNTIME_DIR/speechd.sock" \
    --pid-file "$dir/pid" 2>"$tmp/speechd.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/speechd.sock" ] && return; sleep 0.1; done
  fail "speech-dispatcher did not start: $(tail -n 3 "$dir/speech-dispatcher.log" 2>/dev/null)"
}

orca_start() { # desktop|laptop
  local layout=$1
  case $layout in desktop | laptop) ;; *) fail "orca_start: no layout $layout" ;; esac
  orca_layout=$layout
  orca_log="$tmp/orca-$layout-$((${orca_runs:-0} + 1)).debug"
  orca_runs=$((${orca_runs:-0} + 1))
  orca_py settings "$tmp/orca-prefs-$layout" "$layout"
  # Not through orca_py: $! must be Orca's own process.
  /usr/bin/python3 "$orca_helper" launch "$orca_log" --user-prefs "$tmp/orca-prefs-$layout" \
    >"$tmp/orca-$layout.log" 2>&1 &
  orca_pid=$!
  pids+=($orca_pid)
  orca_sent=0
  orca_wait_for '^Screen reader on' 30 0 >/dev/null ||
    fail "Orca ($layout) did not start: $(tail -n 5 "$tmp/orca-$layout.log")"
  grep -q 'SPEECH: Using speech server factory: orca.speechdispatcherfactory' "$orca_log" ||
    fail "Orca has no speech server"
}

orca_stop() {
  [ -n "${orca_pid:-}" ] || return 0
  local mark _
  mark=$(orca_mark)
  kill -TERM "$orca_pid" 2>/dev/null || true
  orca_wait_for '^Screen reader off' 5 "$mark" >/dev/null ||
    echo "Orca did not say it ends (its shutdown failed)" >&2
  # Ended: gone, or a zombie (which kill -0 still finds) until it is waited for.
  for _ in $(seq 50); do
    [ -e "/proc/$orca_pid" ] || break
    grep -q '^State:[[:space:]]*Z' "/proc/$orca_pid/status" 2>/dev/null && break
    sleep 0.1
  done
  kill -KILL "$orca_pid" 2>/dev/null || true
  { wait "$orca_pid"; } 2>/dev/null || true
  if [ -n "${ORCA_E2E_LOGS:-}" ]; then mkdir -p "$ORCA_E2E_LOGS" && cp "$orca_log" "$ORCA_E2E_LOGS/"; fi
  orca_pid=
}

orca_mark() { orca_py mark "$orca_log"; }

orca_key() { # KEY...
  orca_sent=$(orca_mark)
  orca_sent_at=$(date +%T.%N)
  xdotool key --delay 40 "$@"
}

orca_press() { # KEYCODE...
  orca_sent=$(orca_mark)
  orca_sent_at=$(date +%T.%N)
  orca_py press "$@"
}

orca_numlock() { orca_py numlock "$1" >/dev/null; }

orca_said_since() { orca_py said "$orca_log" "$@"; }

orca_wait_for() { # REGEX SECONDS [MARK]
  orca_py wait "$orca_log" "$1" "$2" "${3:-${orca_sent:-0}}"
}

orca_settle() { orca_py settle "$orca_log" "${1:-1}" "${2:-5}"; }

orca_keys_since() { orca_py keys "$orca_log" "$1"; }

orca_trace_since() { orca_py trace "$orca_log" "$1"; }
