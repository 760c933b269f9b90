#include "persist/key_tables.h"

namespace tavik {

// clang-format off
const std::array<uint8_t, 96> KeyCodeTable = {
    // Arrows: left, right, up, down.
    37, 39, 38, 40,
    // Space, enter, shift, control, alt, tab, caps lock, num lock, scroll lock,
    // pause, backspace, escape, insert, delete, home, end, page up, page down.
    32, 13, 16, 17, 18, 9, 20, 144, 145, 19, 8, 27, 45, 46, 36, 35, 33, 34,
    // F1..F12.
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123,
    // Grave, minus, equals, backslash, [, ], semicolon, apostrophe, comma, period, slash.
    192, 189, 187, 220, 219, 221, 186, 222, 188, 190, 191,
    // Keypad divide, multiply, subtract, add, decimal point.
    111, 106, 109, 107, 110,
    // Keypad 0..9.
    96, 97, 98, 99, 100, 101, 102, 103, 104, 105,
    // Digits 0..9.
    48, 49, 50, 51, 52, 53, 54, 55, 56, 57,
    // Letters A..Z.
    65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77,
    78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90,
};
// clang-format on

const std::array<std::array<uint8_t, kKeyActionCount>, 2> DefaultKeyBindings = {{
    // Player 1: keypad 4, 6, 8, 2, 5; tab; digits 1..5; Q, E.
    {100, 102, 104, 98, 101, 9, 49, 50, 51, 52, 53, 81, 69},
    // Player 2: arrows, space; N; J, K, L, semicolon, apostrophe; slash, comma.
    {37, 39, 38, 40, 32, 78, 74, 75, 76, 186, 222, 191, 188},
}};

const std::array<std::array<uint8_t, kKeyActionCount>, 2> ScreenReaderKeyBindings = {{
    // Player 1: A, D, W, S, F; tab; digits 1..5; Q, E.
    {65, 68, 87, 83, 70, 9, 49, 50, 51, 52, 53, 81, 69},
    // Player 2: as by default, none of them on the keypad.
    {37, 39, 38, 40, 32, 78, 74, 75, 76, 186, 222, 191, 188},
}};

const std::array<const char*, 2> KeySectionNames = {"Player1Keys", "Player2Keys"};

// clang-format off
const std::array<const char*, kKeyActionCount> KeyActionNames = {
    "Left", "Right", "Up", "Down", "Select", "Draw",
    "Row1", "Row2", "Row3", "Row4", "Row5", "Play1", "Play2",
};
// clang-format on

}  // namespace tavik
