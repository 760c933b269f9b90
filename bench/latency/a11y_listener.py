#!/usr/bin/python3
"""An assistive technology that listens and does nothing else: registers for
the events a screen reader follows (focus, names, text, states, children)
and counts the ones each program sends, so that the program under measure
sends them all over the accessibility bus, as it would to a screen reader.
Run by bench/latency/a11y_run.sh inside its D-Bus session.

usage: a11y_listener.py READY_FILE
Writes READY_FILE once registered; on SIGTERM prints the events heard.
"""

import signal
import sys

import pyatspi
from gi.repository import GLib

EVENTS = [
    "focus:",
    "object:state-changed",
    "object:property-change:accessible-name",
    "object:text-changed",
    "object:children-changed",
    "object:text-caret-moved",
]

heard = {}


def hear(event):
    kind = event.type.split(":")[1] or event.type.rstrip(":")
    heard[kind] = heard.get(kind, 0) + 1
    # What a screen reader does with most events: asks the source its name.
    try:
        _ = event.source.name
    except Exception:
        pass


def stop():
    print("listener heard:", ", ".join("%s %d" % kv for kv in sorted(heard.items())) or "nothing")
    sys.stdout.flush()
    pyatspi.Registry.stop()
    return GLib.SOURCE_REMOVE


def main():
    for event in EVENTS:
        pyatspi.Registry.registerEventListener(hear, event)
    # From the main loop: a Python handler would wait for the loop to return.
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stop)
    with open(sys.argv[1], "w") as ready:
        ready.write("ready\n")
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
