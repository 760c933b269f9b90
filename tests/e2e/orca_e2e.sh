#!/usr/bin/env bash
# What the screen reader itself says of the program: Orca (its own debug log,
# speech going nowhere) beside the real program in a private X server, D-Bus
# session and accessibility bus, once in Orca's desktop layout and once in its
# laptop layout. Player 1 at the keyboard against a slow computer: the window
# is focused, F2 deals, and Player 1's keys move the cursor: Numpad 4, 6, 8
# and 2 with Num Lock on (pressed as the physical keys), digits 1, 3, 5 and
# Tab; Numpad 5 for the spit, then each row selected and played on the right
# pile (his own moves and refusals, and the computer's plays, each heard
# once); Options, a picture and a scroll bar changed, and back; the help
# read with Down; then F3 twice at once (two announcements), Orca's command
# that reads the status bar, the Keys dialog with a key changed on a closed
# list, and the Hall of Fame (Ctrl+H) and back (Escape).
# Everything Orca said is printed with the seconds after the key, and what
# Orca did with each key (kept for a command of its own, or passed on).
#
# The program starts after Orca, as a listener's does: Orca turns the
# desktop's accessibility on and Qt's bridge follows it (no
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON).
#
# It fails when the harness itself does not work: Orca did not start, did
# not speak the window, the deal, a row reached by its digit, a pause, the
# status bar or a dialog, or a keypad key reached neither Orca nor the game.
# What the program still owes a listener is checked after each step, as
# REQUIRED lines: with ORCA_E2E_STRICT=1 each unmet one fails the script.
# usage: orca_e2e.sh PATH/TO/tavik-spit [desktop|laptop]...
#                                    (exit 77: a tool missing, skipped; 1 when CI is set)
#   ORCA_E2E_LOGS=DIR  keeps Orca's debug logs there.
#   ORCA_E2E_TRACE=1   also prints, after each step, the events Orca took and
#                      its focus changes (orca_log.py trace).
set -euo pipefail

exe=$(realpath "$1")
shift
layouts=("$@")
[ ${#layouts[@]} -gt 0 ] || layouts=(desktop laptop)
here=$(cd "$(dirname "$0")" && pwd)

# The private D-Bus session first: everything below runs inside it.
if [ -z "${ORCA_E2E_IN_SESSION:-}" ]; then
  if ! command -v dbus-run-session >/dev/null; then
    source "$here/private_x.sh"
    e2e_skip "dbus-run-session is not installed"
  fi
  ORCA_E2E_IN_SESSION=1 exec dbus-run-session -- "$0" "$exe" "${layouts[@]}"
fi

source "$here/private_x.sh"
source "$here/orca_session.sh"
e2e_require xdotool
orca_require
# Orca keeps and restores the keyboard map with xkbcomp (its laptop layout
# takes Caps Lock for itself).
command -v xkbcomp >/dev/null || e2e_skip "xkbcomp (x11-xkb-utils) is not installed"
e2e_start_x
orca_bus_start
orca_speech_start

# The X key codes of Player 1's keypad keys (evdev: KP_4, KP_6, KP_8, KP_2).
declare -A keypad=([4]=83 [6]=85 [8]=80 [2]=88 [5]=84)
unmet=0

# A requirement of the program, met or not: printed, and counted when unmet.
required() { # met|unmet TEXT
  if [ "$1" = met ]; then
    echo "REQUIRED (met): $2"
  else
    echo "REQUIRED (UNMET): $2"
    unmet=$((unmet + 1))
  fi
}

# What Orca said after the last key, and what it did with the keys.
report() { # what
  orca_settle 1 5
  echo "-- $1"
  orca_said_since "$orca_sent" "$orca_sent_at" | sed 's/^/   said /'
  orca_keys_since "$orca_sent" | sed 's/^/   key  /'
  [ -z "${ORCA_E2E_TRACE:-}" ] || orca_trace_since "$orca_sent" | sed 's/^/   trace /'
}

said_after() { orca_said_since "$orca_sent" | cut -f2-; }

# A key that changes a dialog's value: what it should say is heard, once,
# and without the dialog read again before it.
dialog_changes() { # what pattern heard key...
  local what=$1 pattern=$2 heard=$3
  shift 3
  orca_key "$@"
  report "$what"
  local words
  words=$(said_after)
  if [ "$(grep -cE "$pattern" <<<"$words")" = 1 ] && ! grep -q ' dialog' <<<"$words"; then
    required met "$layout: $what says $heard"
  else
    required unmet "$layout: $what says $heard ($(tr '\n' '|' <<<"$words"))"
  fi
}

orca_py_keys() { /usr/bin/python3 "$here/orca_keys.py" "$@"; }

play() { # layout
  local layout=$1 app main words digit
  echo "==== Orca's $layout layout"
  orca_start "$layout"
  # Player 1 at the keyboard, the computer slow (four seconds a move), no
  # prompts to save.
  e2e_settings <<'CONF'
[Settings]
Controls=5
Speed=600
SavePrompts=No
CONF
  orca_sent=$(orca_mark) orca_sent_at=$(date +%T.%N)
  "$exe" 2>"$tmp/app-$layout.log" &
  app=$!
  pids+=($app)
  main=$(find_window '^Tavik Spit$')
  orca_sent=$(orca_mark) orca_sent_at=$(date +%T.%N)
  xdotool windowfocus --sync "$main"
  orca_wait_for '^Tavik Spit' 10 >/dev/null || fail "Orca did not speak the window ($layout)"
  report "the window focused"

  orca_key F2
  orca_wait_for 'dealt' 15 >/dev/null || fail "Orca did not speak the deal ($layout)"
  report "F2"
  words=$(said_after)
  if grep -q '^notification ' <<<"$words"; then
    required unmet "$layout: announcements are read without the role word ('$(grep '^notification ' <<<"$words" | head -n1)')"
  else
    required met "$layout: announcements are read without the role word"
  fi

  # Player 1's keypad with Num Lock on: each key a physical press.
  orca_numlock on
  [ "$(orca_py numlock state)" = on ] || fail "Num Lock did not turn on"
  local moved=0 kept=0 number heard answered
  for number in 4 8 6 2; do
    orca_press "${keypad[$number]}"
    report "Numpad $number (Num Lock on)"
    heard=$(orca_keys_since "$orca_sent" | grep "^KP_$number " || true)
    answered=$(said_after | grep -E '^(Your|Player [12].s|Computer.s|Left|Right) ' || true)
    # A program may keep these keys from Orca altogether: then only the game answers.
    [ -n "$heard" ] || [ -n "$answered" ] ||
      fail "neither Orca nor the game heard KP_$number: the keypad harness does not work"
    grep -q ": Orca's" <<<"$heard" && kept=$((kept + 1))
    [ -n "$answered" ] && moved=$((moved + 1))
  done
  if [ "$kept" = 0 ] && [ "$moved" = 4 ]; then
    required met "$layout: Numpad 4, 8, 6, 2 with Num Lock on reach the game and move the cursor"
  else
    required unmet "$layout: Numpad 4, 8, 6, 2 with Num Lock on reach the game ($kept of 4 kept by Orca, $moved of 4 answered by a pile)"
  fi
  orca_numlock off

  # The digits and Tab: the keys that work in both layouts today.
  for digit in 1 3 5; do
    orca_key "$digit"
    orca_wait_for "^Your row $digit:" 5 >/dev/null ||
      fail "Orca did not speak row $digit after its digit ($layout)"
    report "$digit"
  done
  orca_key Tab
  orca_wait_for '^Your draw pile:' 5 >/dev/null || fail "Orca did not speak the draw pile after Tab"
  report "Tab"

  # The spit, asked for with Select (Numpad 5) on the draw pile: once the
  # computer asks too, the countdown runs and the spit is said.
  orca_numlock on
  orca_press "${keypad[5]}"
  # The computer asks in its own time: first it may set its rows in order,
  # four seconds a move, which the listener does not hear.
  orca_wait_for '^Spit: ' 90 >/dev/null || fail "Orca did not speak the spit ($layout)"
  report "Numpad 5 on the draw pile"
  # His own moves: a row reached by its digit, selected with Numpad 5, then
  # played with Numpad 5 on the right pile (Q takes the cursor there); each
  # step is heard, once.
  local row selected=0 played=0 refused=0 twice=0 spit
  spit=$(orca_mark)
  for row in 1 2 3 4 5; do
    orca_key "$row"
    orca_wait_for "^Your row $row:" 5 >/dev/null || continue
    orca_press "${keypad[5]}"
    orca_wait_for "^Row $row selected: " 5 >/dev/null || continue
    selected=$((selected + 1))
    orca_key q
    orca_wait_for '^Right play pile' 5 >/dev/null || continue
    orca_press "${keypad[5]}"
    if words=$(orca_wait_for '^You(: | play .* on the right pile)' 5); then
      case "$words" in
        *"You play"*) played=$((played + 1)) ;;
        *) refused=$((refused + 1)) ;;
      esac
      orca_settle 1 3
      [ "$(said_after | grep -cF "$(cut -f2- <<<"$words")")" = 1 ] || twice=$((twice + 1))
    fi
    report "row $row: $row, Numpad 5, Q, Numpad 5"
  done
  orca_numlock off
  if [ "$selected" -gt 0 ] && [ $((played + refused)) = "$selected" ] && [ "$twice" = 0 ]; then
    required met "$layout: his own selections, plays and refusals are heard, once each ($selected selected, $played played, $refused refused)"
  else
    required unmet "$layout: his own moves heard once each ($selected selected, $played played, $refused refused, $twice twice)"
  fi
  # The computer's moves since the spit, away from the cursor (its plays, or
  # its request for the next spit when it has none): each heard once,
  # without a role word, waited for a minute.
  orca_wait_for '^Computer (plays|asks) ' 60 "$spit" >/dev/null || true
  local plays
  plays=$(orca_said_since "$spit" | cut -f2- | grep -E 'Computer (plays|asks) ' || true)
  # Some deals leave the computer setting its rows in order for long, which
  # the listener does not hear: then there is nothing of it to judge.
  if [ -z "$plays" ]; then
    echo "NOTE: $layout: the computer made no move heard within a minute of the spit"
  elif [ -z "$(sort <<<"$plays" | uniq -d)" ] && ! grep -q '^notification' <<<"$plays"; then
    required met "$layout: the computer's moves are heard once each, without a role word"
  else
    required unmet "$layout: the computer's moves heard once each ($(tr '\n' '|' <<<"$plays"))"
  fi

  # Options and back: the pile under the cursor is said.
  orca_key ctrl+o
  orca_wait_for 'Options' 10 >/dev/null || fail "Orca did not speak the Options dialog"
  report "Ctrl+O"
  # The dialog read as it changes: Space on Player 1's picture (the focus on
  # opening) says his new choice alone; Right on the speed's bar, five Tabs
  # on, says its new value in words.
  dialog_changes "Space on a picture" '^Player 1: Computer' "its new choice" space
  orca_key Tab Tab Tab Tab Tab
  orca_settle 1 3
  dialog_changes "Right on the speed's bar" '^[0-9]+ \([0-9.]+ seconds\)' "its value in words" Right
  orca_key Escape
  orca_wait_for '^(Your|Left|Right|Computer.s)' 10 >/dev/null || true
  report "Escape"
  words=$(said_after)
  if grep -q 'List with' <<<"$words" || ! grep -qE '^(Your|Left play|Right play)' <<<"$words"; then
    required unmet "$layout: closing Options says the cursor's pile ($(tr '\n' '|' <<<"$words"))"
  else
    required met "$layout: closing Options says the cursor's pile"
  fi

  # The help, read line by line with the arrow keys.
  orca_key F1
  orca_wait_for 'Help' 10 >/dev/null || fail "Orca did not speak the help"
  report "F1"
  orca_key Down
  orca_settle 1 3
  report "Down in the help"
  words=$(said_after)
  orca_key Down
  orca_settle 1 3
  report "Down again"
  if [ -n "$words" ] && [ -n "$(said_after)" ] && [ "$words" != "$(said_after)" ]; then
    required met "$layout: the help is read line by line with the arrow keys"
  else
    required unmet "$layout: the help is read line by line ($(tr '\n' '|' <<<"$words"))"
  fi
  orca_key Escape
  # The help is a window of its own: with no window manager the keyboard
  # goes back to the table by hand.
  orca_sent=$(orca_mark) orca_sent_at=$(date +%T.%N)
  xdotool windowfocus --sync "$main"
  orca_wait_for '^Tavik Spit' 10 >/dev/null || true

  # Two announcements a few milliseconds apart: Pause (F3) and Pause again.
  orca_sent=$(orca_mark) orca_sent_at=$(date +%T.%N)
  xdotool key --delay 5 F3 F3
  orca_wait_for 'Play goes on' 10 >/dev/null || fail "Orca did not speak the game going on"
  report "F3 F3, 5 ms apart"
  words=$(said_after)
  if grep -q 'Paused' <<<"$words" && [ "$(grep -c 'Play goes on' <<<"$words")" = 1 ]; then
    required met "$layout: two announcements at once are both read, once each"
  else
    required unmet "$layout: two announcements at once are both read, once each ($(tr '\n' '|' <<<"$words"))"
  fi

  # Orca's own command that reads the status bar (Orca key + the key, twice).
  orca_sent=$(orca_mark) orca_sent_at=$(date +%T.%N)
  if [ "$layout" = desktop ]; then
    xdotool keydown Insert key --delay 80 KP_Enter KP_Enter keyup Insert
  else
    xdotool keydown Caps_Lock key --delay 80 slash slash keyup Caps_Lock
  fi
  orca_wait_for '.' 5 >/dev/null || fail "Orca read nothing of the status bar ($layout)"
  report "Orca's status bar command"
  words=$(said_after)
  if grep -qi 'grip' <<<"$words"; then
    required unmet "$layout: the status bar reads only its text ('$(grep -i grip <<<"$words" | head -n1)')"
  else
    required met "$layout: the status bar reads only its text"
  fi

  # The Keys dialog: Down on the closed list of Player 1's Left (the focus on
  # opening) says the key it now has, with what it is for.
  orca_key ctrl+k
  orca_wait_for 'Keys' 10 >/dev/null || fail "Orca did not speak the Keys dialog"
  report "Ctrl+K"
  dialog_changes "Down on a closed key list" '^Player 1 Left: Numpad 5' "the new key" Down
  orca_key Escape
  orca_settle 1 3

  # A dialog and back: the Hall of Fame (Ctrl+H), closed with Escape.
  orca_key ctrl+h
  orca_wait_for 'Hall of Fame' 10 >/dev/null || fail "Orca did not speak the Hall of Fame"
  report "Ctrl+H"
  orca_key Escape
  orca_wait_for '^Tavik Spit' 10 >/dev/null || fail "Orca did not speak the window again"
  report "Escape"
  words=$(said_after)
  if grep -q 'List with' <<<"$words" || ! grep -qE '^(Your|Left play|Right play)' <<<"$words"; then
    required unmet "$layout: back from a dialog, Orca says the pile under the cursor and not the list ($(tr '\n' '|' <<<"$words"))"
  else
    required met "$layout: back from a dialog, Orca says the pile under the cursor"
  fi

  # Orca first: with no window of the program left it has no script, and
  # its shutdown fails and kills itself (no "Screen reader off").
  orca_stop
  xdotool key ctrl+q
  local _
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "Ctrl+Q did not close the program"
  wait "$app" || fail "the program ended with an error: $(tail -n 5 "$tmp/app-$layout.log")"
}

# The list of Orca's own keys is Orca's: a newer Orca may have others.
if ! orca_py_keys generate | cmp -s - "$here/orca_keys.txt"; then
  echo "NOTE: this Orca's key maps differ from orca_keys.txt (orca_keys.py generate writes it anew)"
fi
for layout in "${layouts[@]}"; do
  # The players' default keys (persist/key_tables.cpp) against Orca's list, for the record.
  echo "Orca's keys among the players' default keys ($layout layout):"
  orca_py_keys check "$layout" vk:100 vk:102 vk:104 vk:98 vk:101 vk:9 vk:49 vk:50 vk:51 vk:52 \
    vk:53 vk:81 vk:69 vk:37 vk:39 vk:38 vk:40 vk:32 vk:78 vk:74 vk:75 vk:76 vk:186 vk:222 \
    vk:191 vk:188 | sed 's/^/   /' || true
  play "$layout"
done

echo "unmet requirements: $unmet"
if [ -n "${ORCA_E2E_STRICT:-}" ] && [ "$unmet" != 0 ]; then fail "$unmet requirements unmet"; fi
echo "PASS (the harness)"
