# What every end-to-end script shares, sourced by each: the tools it
# needs, a private X server on a free display, and a private home, runtime
# folder and settings file ($conf), all removed again when the script ends;
# screenshots, waiting for a settled screen and finding a window by its name.
#   e2e_require TOOL...          (exit 77 when Xvfb itself is missing: skipped)
#   e2e_start_x [XVFB OPTION...]
#   e2e_skip REASON              (exit 77: skipped; on CI, where everything
#                                 must be there, exit 1: failed)
# E2E_KEEP=1 keeps the work folder ($tmp) for a look afterwards.

e2e_skip() {
  if [ -n "${CI:-}" ]; then
    echo "FAIL: $1 (CI is set: nothing may be skipped)"
    exit 1
  fi
  echo "$1: skipped"
  exit 77
}

e2e_require() {
  command -v Xvfb >/dev/null || e2e_skip "Xvfb is not installed"
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
  done
}

# On standard error: a failure inside $(...) or behind >/dev/null still says why.
fail() { echo "FAIL: $*" >&2; exit 1; }

tmp=$(mktemp -d)
pids=()
# A failed script also shows the last lines of every log of its work folder:
# the programs' and the X server's error output.
e2e_cleanup() {
  local status=$? pid log
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ "$status" != 0 ] && [ "$status" != 77 ]; then
    for log in "$tmp"/*.log; do
      [ -s "$log" ] || continue
      echo "---- the last lines of ${log##*/}" >&2
      tail -n 20 "$log" >&2
    done
  fi
  [ -n "${E2E_KEEP:-}" ] || rm -rf "$tmp"
}
trap e2e_cleanup EXIT

# -noreset: by default the server resets when its last client leaves, and a
# program started again at that moment cannot connect.
e2e_start_x() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" 3>"$tmp/display" \
    2>"$tmp/xvfb.log" &
  pids+=($!)
  local _
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  [ -s "$tmp/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$tmp/display")"
  export QT_QPA_PLATFORM=xcb HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" \
    XDG_RUNTIME_DIR="$tmp/run"
  # A game hosted in a test is hosted, and announced, on loopback only.
  export TAVIK_LISTEN=127.0.0.1
  unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
    QT_ENABLE_HIGHDPI_SCALING
  mkdir -p "$HOME" -m 700 "$XDG_RUNTIME_DIR"
  conf="$XDG_CONFIG_HOME/Tavik Software/Spit.conf"
  mkdir -p "$(dirname "$conf")"
}

# Writes the program's settings file: the sections given on standard input,
# then the window's place and size that the scripts start from (in twips:
# 10, 20 pixels from the corner, 800 x 600 pixels).
e2e_settings() {
  { cat; printf '\n[Window]\nLeft=150\nTop=300\nWidth=12000\nHeight=9000\n'; } >"$conf"
}

# A screenshot of the whole screen as $tmp/NAME.png (also kept in $E2E_SHOTS).
shot() { # name
  import -window root "$tmp/$1.png"
  if [ -n "${E2E_SHOTS:-}" ]; then mkdir -p "$E2E_SHOTS" && cp "$tmp/$1.png" "$E2E_SHOTS/"; fi
}

# Pixels that differ between the screenshots NAME1 and NAME2.
differing() { compare -metric AE "$tmp/$1.png" "$tmp/$2.png" null: 2>&1 || true; }

# Takes the screenshot NAME once the screen has stopped changing: two
# screenshots a fifth of a second apart agree (up to 5 s). With FROM, the
# screen must also differ from the screenshot FROM: what a key changed is
# drawn, not only what was there before it.
steady_shot() { # name [from]
  local _
  shot "$1"
  for _ in $(seq 25); do
    sleep 0.2
    mv "$tmp/$1.png" "$tmp/$1-before.png"
    shot "$1"
    [ "$(differing "$1-before" "$1")" = 0 ] || continue
    [ -z "${2:-}" ] || [ "$(differing "$1" "$2")" != 0 ] && return
  done
  fail "the screen did not settle${2:+ into something new} for $1"
}

find_window() { # name -> id, waiting up to 10 s
  local id _
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [ -n "$id" ] \
      && { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window named $1"
}

# The height of the menu bar above the table, read once the window at X, Y
# is drawn and settled, into $menu: the first green pixel down its left
# margin. The settled screenshot is $tmp/start.png.
await_table() { # x y
  local _
  menu=
  for _ in $(seq 10); do
    steady_shot start
    menu=$(convert "$tmp/start.png" -crop "1x120+$(($1 + 2))+$2" +repage txt:- |
      awk -F'[,:]' '/#008000/ && !found { print $2; found = 1 }')
    [ -z "$menu" ] || return 0
  done
  fail "no green table in the window"
}
