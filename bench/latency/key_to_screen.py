#!/usr/bin/env python3
"""One key press to a window and the milliseconds until the X server reports
its first changed pixel, as key_latency does for its walks, for the one key
that a scripted move ends with (the guest's Enter that plays his card, with
his row and the pile already chosen). Sent through XTest, seen through
Damage, with Xlib through ctypes: no module beyond python3's own. Prints the
milliseconds, or "none" when nothing changed within 3 s.
  key_to_screen.py WINDOW KEYSYM      (DISPLAY names the X server)
"""
import ctypes
import ctypes.util
import select
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
xdamage = ctypes.CDLL(ctypes.util.find_library("Xdamage"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
for f in ("XFlush", "XPending", "XConnectionNumber", "XCloseDisplay"):
    getattr(x11, f).argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]

REPORT_RAW_RECTANGLES = 0


def damage_within(display, fd, damage_event, seconds):
    """Whether a damage event arrives within `seconds` (others are dropped)."""
    event = ctypes.create_string_buffer(192)  # an XEvent: its type first
    until = time.monotonic() + seconds
    while True:
        while x11.XPending(display) > 0:
            x11.XNextEvent(display, event)
            if ctypes.c_int.from_buffer(event).value == damage_event:
                return True
        left = until - time.monotonic()
        if left <= 0:
            return False
        select.select([fd], [], [], left)


def main():
    window, keysym = int(sys.argv[1], 0), sys.argv[2]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("key_to_screen: no X display")
    base, error = ctypes.c_int(), ctypes.c_int()
    if not xdamage.XDamageQueryExtension(display, ctypes.byref(base), ctypes.byref(error)):
        sys.exit("key_to_screen: no Damage")
    xdamage.XDamageCreate(display, window, REPORT_RAW_RECTANGLES)
    x11.XSync(display, 0)
    fd = x11.XConnectionNumber(display)
    code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(keysym.encode()))
    # What was still being drawn is let pass first (up to a second).
    for _ in range(30):
        if not damage_within(display, fd, base.value, 0.03):
            break
    start = time.monotonic()
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
    x11.XFlush(display)
    seen = damage_within(display, fd, base.value, 3)
    took = (time.monotonic() - start) * 1000
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XSync(display, 0)
    x11.XCloseDisplay(display)
    print(f"{took:.2f}" if seen else "none")


if __name__ == "__main__":
    main()
