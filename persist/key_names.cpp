#include "persist/key_names.h"

namespace tavik {

// clang-format off
const std::array<const char*, 96> KeyNames = {
    "Left Arrow", "Right Arrow", "Up Arrow", "Down Arrow",
    "Space Bar", "Enter", "Shift", "Control", "Alt", "Tab", "Caps Lock", "Num Lock",
    "Scroll Lock", "Pause/Break", "Back Space", "Escape", "Insert", "Delete", "Home", "End",
    "Page Up", "Page Down",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "` / ~", "- / _", "= / +", "\\ / |", "[ / {", "] / }", "; / :", "' / \"", ", / <",
    ". / >", "/ / ?",
    "Numpad /", "Numpad *", "Numpad -", "Numpad +", "Numpad .",
    "Numpad 0", "Numpad 1", "Numpad 2", "Numpad 3", "Numpad 4",
    "Numpad 5", "Numpad 6", "Numpad 7", "Numpad 8", "Numpad 9",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
};
// clang-format on

}  // namespace tavik
