#pragma once
// Turns a Qt key press into the Windows virtual-key code the game stores and
// compares: keypad keys with and without Num Lock, both Shift keys, Control,
// Alt, F-keys, and the punctuation keys in plain and shifted form.

#include <Qt>

class QKeyEvent;

namespace tavik {

// 0 when the key has no code the game knows.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int VirtualKeyCode(const QKeyEvent& event);

}  // namespace tavik
