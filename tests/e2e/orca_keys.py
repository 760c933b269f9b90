#!/usr/bin/python3
"""The keys Orca keeps for itself, from Orca's own key maps, and a check that
a set of keys (a game's) never meets one of them.

Orca takes a key press for itself, before the program sees it, when the key
is one of its Orca modifier keys (by its key name), or when a binding of its
layout matches the key and the modifiers held (by the physical key: the X key
code of the binding's key name, so a binding of KP_Left also takes KP_4, the
same key with Num Lock on: the key events Qt's AT-SPI bridge passes on carry
no Num Lock modifier, and Orca tells the two apart by that modifier alone).
Every other key is passed on to the program untouched (Orca may echo it and
stops its speech, but does not keep it).

The bindings are those of Orca's default script, which is the script of a Qt
program (scripts/toolkits/Qt adds none): the layout's key map
(desktop_keyboardmap or laptop_keyboardmap) and the common key map. A person
can change them in Orca's preferences; the file lists Orca's own.

usage:
  orca_keys.py generate [ORCA_PACKAGE_DIR]   the list, as orca_keys.txt holds it
  orca_keys.py check LAYOUT KEY...            each KEY that Orca keeps in LAYOUT
                                              (desktop or laptop); exit 1 if any.
        KEY: an X key name with modifiers, "KP_4", "q", "ctrl+o",
        "orca+shift+b", or a Windows virtual-key code as the program stores
        its keys, "vk:100" (Numpad 4, pressed with Num Lock on)
  orca_keys.py passed LAYOUT KEY...           the same, printing the keys that
                                              reach the program
  --file FILE (before the command) reads another list than orca_keys.txt.

Each line of the list: LAYOUT KIND KEY NEEDS MATTERS CLICKS COMMAND, tab-separated.
  KIND       modifier: the key is an Orca modifier key, always kept (matched by
             its key name); binding: a command (matched by the physical key)
  KEY        the key name in Orca's map; a keypad key also names its Num Lock
             twin, the same physical key: KP_Left=KP_4
  NEEDS      the modifiers held, "+"-joined (Orca, Ctrl, Alt, Shift), or none
  MATTERS    the modifiers that must be held or not as NEEDS says; the others
             do not matter ("none": any modifiers)
  CLICKS     1, or 2 and 3 for a key pressed twice or three times quickly
  COMMAND    Orca's name for the command
"""

import os
import re
import sys

ORCA_DIR = "/usr/lib/python3/dist-packages/orca"
HERE = os.path.dirname(os.path.abspath(__file__))
LIST = os.path.join(HERE, "orca_keys.txt")

# pyatspi's modifier bits, and Orca's own (keybindings.MODIFIER_ORCA).
SHIFT, CONTROL, ALT, META2, META3, ORCA = 1 << 0, 1 << 2, 1 << 3, 1 << 5, 1 << 6, 1 << 8
NAMES = ((ORCA, "Orca"), (CONTROL, "Ctrl"), (ALT, "Alt"), (SHIFT, "Shift"))
# Orca's defaultModifierMask: these must match exactly; others are ignored.
DEFAULT_MASK = SHIFT | ALT | CONTROL | META2 | META3 | ORCA

# The keypad's two key names on one physical key (Num Lock off = Num Lock on),
# the same on every X keyboard layout.
KEYPAD_TWINS = {
    "KP_Insert": "KP_0", "KP_End": "KP_1", "KP_Down": "KP_2", "KP_Page_Down": "KP_3",
    "KP_Next": "KP_3", "KP_Left": "KP_4", "KP_Begin": "KP_5", "KP_Right": "KP_6",
    "KP_Home": "KP_7", "KP_Up": "KP_8", "KP_Page_Up": "KP_9", "KP_Prior": "KP_9",
    "KP_Delete": "KP_Decimal",
}
TWIN_OF = dict(KEYPAD_TWINS)
TWIN_OF.update({twin: name for name, twin in KEYPAD_TWINS.items()})

# The program's stored key codes (Windows virtual-key codes, persist/key_tables.cpp)
# as X key names; the keypad's digits as they come with Num Lock on.
VIRTUAL_KEYS = {
    37: "Left", 39: "Right", 38: "Up", 40: "Down", 32: "space", 13: "Return",
    16: "Shift_L", 17: "Control_L", 18: "Alt_L", 9: "Tab", 20: "Caps_Lock", 144: "Num_Lock",
    145: "Scroll_Lock", 19: "Pause", 8: "BackSpace", 27: "Escape", 45: "Insert", 46: "Delete",
    36: "Home", 35: "End", 33: "Prior", 34: "Next",
    192: "grave", 189: "minus", 187: "equal", 220: "backslash", 219: "bracketleft",
    221: "bracketright", 186: "semicolon", 222: "apostrophe", 188: "comma", 190: "period",
    191: "slash", 111: "KP_Divide", 106: "KP_Multiply", 109: "KP_Subtract", 107: "KP_Add",
    110: "KP_Decimal",
}
VIRTUAL_KEYS.update({112 + n: "F%d" % (n + 1) for n in range(12)})
VIRTUAL_KEYS.update({96 + n: "KP_%d" % n for n in range(10)})
VIRTUAL_KEYS.update({48 + n: str(n) for n in range(10)})
VIRTUAL_KEYS.update({65 + n: chr(ord("a") + n) for n in range(26)})


def modifier_text(bits):
    """Orca, Ctrl, Alt and Shift among `bits` (Meta2 and Meta3, which Qt's
    bridge never sends, are left out)."""
    return "+".join(name for bit, name in NAMES if bits & bit) or "none"


def generate(orca_dir):
    """The list from the key maps of the Orca in `orca_dir`, whose modules
    are read as text: importing them needs an accessibility bus."""
    modules = {}
    for name in ("desktop_keyboardmap", "laptop_keyboardmap", "common_keyboardmap"):
        with open(os.path.join(orca_dir, name + ".py")) as f:
            modules[name] = f.read()
    with open(os.path.join(orca_dir, "keybindings.py")) as f:
        keybindings = f.read()
    with open(os.path.join(orca_dir, "settings.py")) as f:
        settings = f.read()
    with open(os.path.join(orca_dir, "input_event.py")) as f:
        input_event = f.read()
    handlers = set()
    for source in ("scripts/default.py", "notification_messages.py"):
        with open(os.path.join(orca_dir, source)) as f:
            handlers |= set(re.findall(r'inputEventHandlers\[\s*"(\w+)"\s*\]', f.read()))

    # The masks as keybindings.py builds them, by evaluating its definitions
    # with pyatspi's modifier numbers.
    scope = {"MODIFIER_ORCA": 8}
    for bit, name in ((0, "SHIFT"), (1, "SHIFTLOCK"), (2, "CONTROL"), (3, "ALT"), (4, "META"),
                      (5, "META2"), (6, "META3"), (14, "NUMLOCK")):
        scope["pyatspi_MODIFIER_" + name] = bit
    definitions = re.findall(r"^(\w+_MASK|defaultModifierMask)\s*=\s*(.*?)(?=^\w)", keybindings,
                             re.M | re.S)
    for name, value in definitions:
        scope[name] = eval(value.replace("pyatspi.MODIFIER_", "pyatspi_MODIFIER_"), {}, scope)

    entry = re.compile(r'\(\s*"([^"]+)"\s*,\s*(\w+)\s*,\s*(\w+)\s*,\s*"(\w+)"\s*(?:,\s*(\d))?\s*\)')
    lines = []
    for layout, mapname, modifier_keys in (("desktop", "desktop_keyboardmap", "DESKTOP_MODIFIER_KEYS"),
                                           ("laptop", "laptop_keyboardmap", "LAPTOP_MODIFIER_KEYS")):
        keys = re.search(r"^%s\s*=\s*(\[.*?\])" % modifier_keys, settings, re.M).group(1)
        for key in eval(keys):
            lines.append((layout, "modifier", key, "none", "none", "1", "orcaModifier"))
        # input_event.isOrcaModifier: KP_0 held with Shift is the Orca key too
        # where KP_Insert is one.
        if "KP_Insert" in eval(keys) and re.search(
                r'keyval_name == "KP_0"\s*\\?\s*and "KP_Insert" in settings.orcaModifierKeys',
                input_event):
            lines.append((layout, "modifier", "KP_0", "Shift", "Shift", "1", "orcaModifier"))
        for mapped in (mapname, "common_keyboardmap"):
            body = modules[mapped][modules[mapped].index("keymap = ("):]
            # Comments may hold parentheses and quotes.
            body = "\n".join(line.split("#")[0] for line in body.split("\n"))
            for key, mask, required, handler, clicks in entry.findall(body):
                if handler not in handlers:
                    continue  # Orca itself leaves such an entry unbound
                name = key + ("=" + KEYPAD_TWINS[key] if key in KEYPAD_TWINS else "")
                lines.append((layout, "binding", name, modifier_text(scope[required]),
                              modifier_text(scope[mask]), clicks or "1", handler))
    version = re.search(r'^version\s*=\s*"([^"]+)"',
                        open(os.path.join(orca_dir, "orca_platform.py")).read(), re.M)
    header = [
        "# The keys Orca %s keeps for itself, in its desktop and laptop layouts:" % (
            version.group(1) if version else "?"),
        "# written by orca_keys.py generate from Orca's own key maps; see orca_keys.py",
        "# for the columns. Every key not listed (with the modifiers held) is passed",
        "# on to the program.",
    ]
    return header + ["\t".join(line) for line in lines]


def read_list(path):
    rows = []
    with open(path) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            layout, kind, key, needs, matters, clicks, command = line.rstrip("\n").split("\t")
            rows.append({"layout": layout, "kind": kind, "keys": key.split("="),
                         "needs": set() if needs == "none" else set(needs.split("+")),
                         "matters": set() if matters == "none" else set(matters.split("+")),
                         "clicks": int(clicks), "command": command})
    return rows


def parse_key(text):
    """'ctrl+KP_4' -> ({'Ctrl'}, 'KP_4'); 'vk:100' -> (set(), 'KP_4')."""
    *mods, key = text.split("+")
    if key.startswith("vk:"):
        key = VIRTUAL_KEYS.get(int(key[3:]))
        if key is None:
            sys.exit("no X key name for %s" % text)
    names = {name.lower(): name for _, name in NAMES}
    held = set()
    for mod in mods:
        if mod.lower() not in names:
            sys.exit("no modifier %r in %s" % (mod, text))
        held.add(names[mod.lower()])
    return held, key


def kept_by(rows, layout, text):
    """The rows of `layout` that keep the key `text`, with its modifiers."""
    held, key = parse_key(text)
    known = set(VIRTUAL_KEYS.values()) | set(TWIN_OF) | {
        name for row in rows for name in row["keys"]}
    if len(key) != 1 and key not in known:
        sys.exit("%s: no such key name here (X key names, such as KP_4, Insert, F2)" % text)
    physical = {key, TWIN_OF.get(key, key)}
    found = []
    for row in rows:
        if row["layout"] != layout:
            continue
        if row["kind"] == "modifier":
            # By the key name Qt's bridge passes on: with Num Lock on, KP_0 is "0".
            if key == row["keys"][0] and held & row["matters"] == row["needs"]:
                found.append(row)
            continue
        if not physical & set(row["keys"]):
            continue
        if held & row["matters"] == row["needs"]:
            found.append(row)
    return found


def describe(row):
    """'Orca+KP_4 reviewAboveHandler', 'KP_Divide (Orca not held) ...'."""
    everything = {name for _, name in NAMES}
    needs = "+".join(name for _, name in NAMES if name in row["needs"])
    text = (needs + "+" if needs else "") + "=".join(row["keys"])
    if row["matters"] != everything:
        absent = sorted(row["matters"] - row["needs"])
        text += " (%s)" % (", ".join(a + " not held" for a in absent) if absent else
                           "other modifiers any")
    if row["clicks"] > 1:
        text += " pressed %d times" % row["clicks"]
    return text + " " + row["command"]


def main():
    args = sys.argv[1:]
    path = LIST
    if args[:1] == ["--file"]:
        path, args = args[1], args[2:]
    if not args:
        sys.exit(__doc__)
    command = args[0]
    if command == "generate":
        print("\n".join(generate(args[1] if len(args) > 1 else ORCA_DIR)))
    elif command in ("check", "passed") and len(args) >= 3 and args[1] in ("desktop", "laptop"):
        rows, layout, clashes = read_list(path), args[1], 0
        for text in args[2:]:
            kept = kept_by(rows, layout, text)
            if kept:
                clashes += 1
                if command == "check":
                    print("%s: Orca's (%s)" % (text, ", ".join(describe(r) for r in kept)))
            elif command == "passed":
                print(text)
        sys.exit(1 if command == "check" and clashes else 0)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
