#!/usr/bin/env python3
"""A pseudo-translation of the program's texts, for the check that no text a
person sees bypasses tr(): every letter of every source text of a .ts file
becomes an accented one and the text is bracketed, "[Ħôšŧ Ĝàmè...]", while
arguments (%1, %n), mnemonics (&), entities and HTML tags stay as they are.
An English word still on the screen under it did not go through tr().
  pseudo-translation.py SOURCE.ts PSEUDO.ts
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđèƒĝħìĵķĺɱñòƥʠŕšŧùʋŵẋýžÀƁÇĐÈƑĜĦÌĴĶĹṀÑÒƤɊŔŠŦÙṼŴẊÝŽ"))
# What must reach the screen as it is: arguments, HTML tags and entities,
# and the shortcut placeholders of the help pages.
KEEP = re.compile(r"%L?\d+|%n|<[^>]*>|&[a-zA-Z]+;|&#\d+;|\{\{[^}]*\}\}")


def pseudo(text):
    out, last = [], 0
    for match in KEEP.finditer(text):
        out.append("".join(ACCENTED.get(c, c) for c in text[last:match.start()]))
        out.append(match.group(0))
        last = match.end()
    out.append("".join(ACCENTED.get(c, c) for c in text[last:]))
    return "[" + "".join(out) + "]"


tree = ElementTree.parse(sys.argv[1])
root = tree.getroot()
root.set("language", "eo")  # a language no one expects the program to speak
for message in root.iter("message"):
    source = message.find("source").text or ""
    translation = message.find("translation")
    if translation is None:
        translation = ElementTree.SubElement(message, "translation")
    translation.attrib.pop("type", None)
    for form in list(translation):
        translation.remove(form)
    if message.get("numerus") == "yes":
        translation.text = None
        for _ in range(2):
            ElementTree.SubElement(translation, "numerusform").text = pseudo(source)
    else:
        translation.text = pseudo(source)
tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
