#!/usr/bin/python3
"""The screen reader for tests/e2e/orca_e2e.sh: starts Orca with its debug
log written line by line, and reads from that log what Orca said.

Orca writes each utterance it sends to its speech server to its debug log as
    HH:MM:SS.ffffff - SPEECH OUTPUT: 'Your row 1: 7 of hearts'
whatever that server does with it. The log is a file Orca opens with Python's
default buffering (8 KiB blocks), so a test reading it while Orca runs would
see what Orca said only much later; `launch` runs Orca's own start-up script
with that one file opened line-buffered instead, and under its own process
name, so that Orca's start-up check for another copy of itself (any process of
this user named "orca") neither stops it beside a person's Orca nor stops the
next test's.

usage:
  orca_log.py launch LOG [ORCA OPTION...]   runs Orca (-u DIR for its settings)
  orca_log.py mark LOG                      the log's lines so far: a MARK
  orca_log.py said LOG [MARK [SINCE]]       each utterance after MARK, as
                                            "TIME<tab>TEXT" (TIME: HH:MM:SS.ffffff);
                                            with SINCE (a time of day, as TIME or
                                            date +%T.%N writes it), "+SECONDS<tab>TEXT"
  orca_log.py settle LOG QUIET MAX          waits until the log has had no new
                                            utterance for QUIET seconds (MAX at most)
  orca_log.py trace LOG [MARK]              what Orca did after MARK, one line
                                            each: the AT-SPI events it took from
                                            its queue (or skipped), each change
                                            of its focus, and what it said
  orca_log.py keys LOG [MARK]               each key press Orca heard after MARK:
                                            its key name, the modifiers it was
                                            given, whether Orca kept it for
                                            itself and for which command
  orca_log.py wait LOG REGEX SECONDS [MARK] waits for an utterance after MARK
                                            that REGEX finds; prints it; exit 1
                                            when none came in time
  orca_log.py settings DIR desktop|laptop   writes Orca's settings to DIR
  orca_log.py numlock on|off|state          Num Lock of the X server's keyboard
  orca_log.py press KEYCODE...              presses and releases each X key code
                                            (XTest), with the locks as they are

xdotool is no way to press a keypad key with Num Lock on: for KP_4 it holds
Num_Lock itself (the key that makes that level), and its release turns Num
Lock off; `press 83` is the key itself, read by the X server as KP_4 or KP_Left
by its Num Lock.
"""

import json
import os
import re
import sys
import time

ORCA = "/usr/bin/orca"
# One utterance: what speech.py's _speak, speakKeyEvent, speakCharacter and
# sayAll log: the text in quotes (it may hold quotes itself), then the voice
# (" voice=NAME" and the ACSS dictionary, "{...}", or "None"), or nothing.
UTTERANCE = re.compile(
    r"^(\d\d:\d\d:\d\d\.\d{6}) - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\{.*\}|None)?$")


def launch(log, options):
    """Runs Orca in this process, as /usr/bin/orca would."""
    import types

    start = types.ModuleType("orca_start")
    start.__file__ = ORCA
    with open(ORCA, encoding="utf-8") as source:
        code = compile(source.read(), ORCA, "exec")
    exec(code, start.__dict__)
    target = os.path.abspath(log)

    def line_buffered_open(file, mode="r", *args, **kwargs):
        if isinstance(file, str) and os.path.abspath(file) == target and "w" in mode:
            return open(file, mode, buffering=1, encoding="utf-8", errors="replace")
        return open(file, mode, *args, **kwargs)

    # main() opens the log with the module's `open`, then names the process.
    start.open = line_buffered_open
    real_name = start.setProcessName
    start.setProcessName = lambda name: real_name("orca-e2e")
    start.otherOrcas = lambda: []
    sys.argv = ["orca", "--debug-file", log] + options
    sys.exit(start.main())


def lines(log):
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            return f.read().split("\n")
    except FileNotFoundError:
        return []


def mark(log):
    """Lines ended so far (a line still being written is not counted)."""
    return max(len(lines(log)) - 1, 0)


def utterances(log, since=0):
    """(line number, time, text) of each utterance after line `since`."""
    found = []
    all_lines = lines(log)
    for number, line in enumerate(all_lines[since:-1], start=since + 1):
        match = UTTERANCE.match(line)
        if match:
            found.append((number, match.group(1), match.group(2)))
    return found


class Follower:
    """Reads the log as it grows: each call to new_utterances() gives the
    utterances on the lines completed since the last call, after line
    `since`."""

    def __init__(self, log, since=0):
        self.log, self.since, self.offset, self.number, self.partial = log, since, 0, 0, b""

    def new_utterances(self):
        try:
            with open(self.log, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return []
        self.offset += len(data)
        *complete, self.partial = (self.partial + data).split(b"\n")
        found = []
        for raw in complete:
            self.number += 1
            if self.number <= self.since:
                continue
            match = UTTERANCE.match(raw.decode("utf-8", "replace"))
            if match:
                found.append((self.number, match.group(1), match.group(2)))
        return found


def seconds_of_day(clock):
    """'HH:MM:SS.fff...' -> seconds since midnight."""
    hours, minutes, seconds = clock.split(":")
    return int(hours) * 3600 + int(minutes) * 60 + float(seconds)


def after(clock, since):
    """Seconds from the time of day `since` to `clock` (across midnight too)."""
    return (seconds_of_day(clock) - seconds_of_day(since)) % 86400


def key_presses(log, since=0):
    """Each key press Orca processed after line `since`: a dictionary of its
    key name, modifiers, the text Qt gave, whether Orca consumed it (and why)
    and the command that took it."""
    presses, current, field = [], None, re.compile(r"^\s+(\w+)=(.*)$")
    for line in lines(log)[since:-1]:
        # The command runs a moment after the press, maybe after its release.
        handler = re.search(r" - INFO: Handler is (.*)$", line)
        if handler and presses and presses[-1]["consume"] and not presses[-1]["handler"]:
            presses[-1]["handler"] = handler.group(1)
            continue
        if line.startswith("KEYBOARD_EVENT:"):
            current = None
            if "KEY_PRESSED_EVENT" in line:
                current = {"consume": None, "reason": "", "handler": ""}
                presses.append(current)
            continue
        if current is None:
            continue
        match = field.match(line)
        if match and match.group(1) not in current and current["consume"] is None:
            current[match.group(1)] = match.group(2).strip("()")
            continue
        decision = re.search(r" - CONSUMED?: +(True|False) \((.*)\)$", line)
        if decision:
            current["consume"], current["reason"] = decision.group(1) == "True", decision.group(2)
    return presses


def write_settings(folder, layout):
    """Orca's settings: its defaults, as a person gets them (key echo on),
    with the keyboard layout and its Orca modifier keys; speech on (to
    whichever speech-dispatcher module is configured); no braille display
    and no sounds, which this machine has not."""
    desktop = layout == "desktop"
    general = {
        "keyboardLayout": 1 if desktop else 2,
        "orcaModifierKeys": ["Insert", "KP_Insert"] if desktop else ["Caps_Lock", "Shift_Lock"],
        "enableSpeech": True,
        "speechServerFactory": "orca.speechdispatcherfactory",
        "enableBraille": False,
        "enableBrailleMonitor": False,
        "enableSound": False,
        "startingProfile": ["Default", "default"],
        "activeProfile": ["Default", "default"],
        "profile": ["Default", "default"],
    }
    prefs = {
        "general": general,
        "profiles": {"default": {"profile": ["Default", "default"]}},
        "pronunciations": {},
        "keybindings": {},
    }
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "user-settings.conf"), "w") as f:
        json.dump(prefs, f, indent=4)


class Keyboard:
    """The X server's keyboard through libX11 and XTest (no Python X library
    is needed)."""

    def __init__(self):
        import ctypes

        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for function in ("XFlush", "XSync", "XCloseDisplay"):
            getattr(self.x11, function).argtypes = [ctypes.c_void_p] + (
                [ctypes.c_int] if function == "XSync" else [])
        self.x11.XkbKeysymToModifiers.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XkbKeysymToModifiers.restype = ctypes.c_uint
        self.x11.XkbLockModifiers.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint,
                                              ctypes.c_uint]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("cannot open the display %r" % os.environ.get("DISPLAY"))
        self.numlock_mask = self.x11.XkbKeysymToModifiers(self.display, 0xFF7F)  # Num_Lock

    def numlock(self, on):
        self.x11.XkbLockModifiers(self.display, 0x100, self.numlock_mask,  # XkbUseCoreKbd
                                  self.numlock_mask if on else 0)
        self.x11.XSync(self.display, 0)

    def numlock_on(self):
        import ctypes

        class State(ctypes.Structure):
            _fields_ = [(name, ctypes.c_ubyte) for name in (
                "group", "locked_group")] + [("base_group", ctypes.c_ushort),
                                              ("latched_group", ctypes.c_ushort)] + [
                (name, ctypes.c_ubyte) for name in (
                    "mods", "base_mods", "latched_mods", "locked_mods", "compat_state",
                    "grab_mods", "compat_grab_mods", "lookup_mods", "compat_lookup_mods")] + [
                ("ptr_buttons", ctypes.c_ushort)]

        state = State()
        self.x11.XkbGetState.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.POINTER(State)]
        self.x11.XkbGetState(self.display, 0x100, ctypes.byref(state))
        return bool(state.locked_mods & self.numlock_mask)

    def press(self, keycode):
        for down in (1, 0):
            self.xtst.XTestFakeKeyEvent(self.display, keycode, down, 0)
            self.x11.XSync(self.display, 0)
            time.sleep(0.03)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    command, log, rest = sys.argv[1], sys.argv[2], sys.argv[3:]
    if command == "launch":
        launch(log, rest)
    elif command == "mark":
        print(mark(log))
    elif command == "said":
        since = rest[1] if len(rest) > 1 else None
        for _, when, text in utterances(log, int(rest[0]) if rest else 0):
            print("%s\t%s" % ("+%.3f" % after(when, since) if since else when, text))
    elif command == "settle":
        quiet, longest = float(rest[0]), float(rest[1])
        follower = Follower(log)
        follower.new_utterances()
        start = changed = time.monotonic()
        while time.monotonic() - changed < quiet and time.monotonic() - start < longest:
            time.sleep(0.05)
            if follower.new_utterances():
                changed = time.monotonic()
    elif command == "trace":
        wanted = re.compile(r" - (EVENT MANAGER: Dequeued .*|SCRIPT: Skipping .*"
                            r"|ORCA: Changing locusOfFocus .*|SPEECH OUTPUT: .*)$")
        for line in lines(log)[int(rest[0]) if rest else 0:-1]:
            match = wanted.search(line)
            if match:
                print(line[:15] + " " + re.sub(r" from \[application \| [^]]*\]$", "",
                                                 match.group(1)))
    elif command == "keys":
        for press in key_presses(log, int(rest[0]) if rest else 0):
            print("%s modifiers=%s text=%r: %s (%s)%s" % (
                press.get("keyval_name", "?"), press.get("modifiers", "?"),
                press.get("event_string", ""),
                "Orca's" if press["consume"] else "passed on", press["reason"],
                ", " + press["handler"] if press["handler"] else ""))
    elif command == "wait":
        pattern, seconds = re.compile(rest[0]), float(rest[1])
        follower = Follower(log, int(rest[2]) if len(rest) > 2 else 0)
        deadline = time.monotonic() + seconds
        while True:
            for _, when, text in follower.new_utterances():
                if pattern.search(text):
                    print("%s\t%s" % (when, text))
                    return
            if time.monotonic() > deadline:
                sys.exit(1)
            time.sleep(0.05)
    elif command == "numlock":
        keyboard = Keyboard()
        if log in ("on", "off"):
            keyboard.numlock(log == "on")
        print("on" if keyboard.numlock_on() else "off")
    elif command == "press":
        keyboard = Keyboard()
        for keycode in [log] + rest:
            keyboard.press(int(keycode))
    elif command == "settings":
        if rest not in (["desktop"], ["laptop"]):
            sys.exit(__doc__)
        write_settings(log, rest[0])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
