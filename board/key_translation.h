#pragma once
// Turns a Qt key press into the Windows virtual-key code the game stores and
// compares. The code names a key of the keyboard, whatever the layout: the
// digit row and the punctuation keys by where they are (the same place as on
// a US keyboard), letter keys by the layout's letter, and where the layout
// writes no Latin letter on a letter key, by where it is. Keypad keys follow
// Num Lock: digits with it on, the navigation keys with it off.

#include <Qt>

class QKeyEvent;

namespace tavik {

// The code of a key press from Qt's key alone, read as a US keyboard would
// give it: for presses that come without the native key (offscreen, sent by
// the program itself, a platform that withholds it). 0 when the key has no
// code the game knows.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// The code of a key press, from the physical key when the platform names it
// (on X11 and Wayland the native scan code is the XKB key code, the Linux
// input code + 8).
int VirtualKeyCode(const QKeyEvent& event);

}  // namespace tavik
