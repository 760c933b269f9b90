#include "persist/key_names.h"

#include <QCoreApplication>

namespace tavik {

// Only the names in words are translated: function keys, punctuation,
// digits and letters are named by what is printed on them in any language.
// clang-format off
const std::array<const char*, 96> KeyNames = {
    //: A key of the keyboard, as the keys dialog and the status bar name it.
    QT_TRANSLATE_NOOP("KeyNames", "Left Arrow"),
    QT_TRANSLATE_NOOP("KeyNames", "Right Arrow"),
    QT_TRANSLATE_NOOP("KeyNames", "Up Arrow"),
    QT_TRANSLATE_NOOP("KeyNames", "Down Arrow"),
    QT_TRANSLATE_NOOP("KeyNames", "Space Bar"),
    QT_TRANSLATE_NOOP("KeyNames", "Enter"),
    QT_TRANSLATE_NOOP("KeyNames", "Shift"),
    QT_TRANSLATE_NOOP("KeyNames", "Control"),
    QT_TRANSLATE_NOOP("KeyNames", "Alt"),
    QT_TRANSLATE_NOOP("KeyNames", "Tab"),
    QT_TRANSLATE_NOOP("KeyNames", "Caps Lock"),
    QT_TRANSLATE_NOOP("KeyNames", "Num Lock"),
    QT_TRANSLATE_NOOP("KeyNames", "Scroll Lock"),
    QT_TRANSLATE_NOOP("KeyNames", "Pause/Break"),
    QT_TRANSLATE_NOOP("KeyNames", "Back Space"),
    QT_TRANSLATE_NOOP("KeyNames", "Escape"),
    QT_TRANSLATE_NOOP("KeyNames", "Insert"),
    QT_TRANSLATE_NOOP("KeyNames", "Delete"),
    QT_TRANSLATE_NOOP("KeyNames", "Home"),
    QT_TRANSLATE_NOOP("KeyNames", "End"),
    QT_TRANSLATE_NOOP("KeyNames", "Page Up"),
    QT_TRANSLATE_NOOP("KeyNames", "Page Down"),
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "` / ~", "- / _", "= / +", "\\ / |", "[ / {", "] / }", "; / :", "' / \"", ", / <",
    ". / >", "/ / ?",
    //: A key of the numeric keypad, as the keys dialog and the status bar name it.
    QT_TRANSLATE_NOOP("KeyNames", "Numpad /"),
    QT_TRANSLATE_NOOP("KeyNames", "Numpad *"),
    QT_TRANSLATE_NOOP("KeyNames", "Numpad -"),
    QT_TRANSLATE_NOOP("KeyNames", "Numpad +"),
    QT_TRANSLATE_NOOP("KeyNames", "Numpad ."),
    QT_TRANSLATE_NOOP("KeyNames", "Numpad 0"),
    QT_TRANSLATE_NOOP("KeyNames", "Numpad 1"),
    QT_TRANSLATE_NOOP("KeyNames", "Numpad 2"),
    QT_TRANSLATE_NOOP("KeyNames", "Numpad 3"),
    QT_TRANSLATE_NOOP("KeyNames", "Numpad 4"),
    QT_TRANSLATE_NOOP("KeyNames", "Numpad 5"),
    QT_TRANSLATE_NOOP("KeyNames", "Numpad 6"),
    QT_TRANSLATE_NOOP("KeyNames", "Numpad 7"),
    QT_TRANSLATE_NOOP("KeyNames", "Numpad 8"),
    QT_TRANSLATE_NOOP("KeyNames", "Numpad 9"),
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
};
// clang-format on

QString ShownKeyName(size_t k) { return QCoreApplication::translate("KeyNames", KeyNames[k]); }

}  // namespace tavik
