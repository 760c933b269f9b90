#include "board/key_translation.h"

#include <QKeyEvent>

#include <algorithm>
#include <iterator>

namespace tavik {
namespace {

struct KeyCode {
  int qtKey;
  int code;
};

// Qt keys firstQtKey..lastQtKey give the codes firstCode upward.
struct KeyRun {
  int firstQtKey;
  int lastQtKey;
  int firstCode;
};

// Keys of the numeric keypad that mean something else on the main keyboard.
// With Num Lock on the digits and the point arrive as characters flagged as
// keypad keys. With it off they arrive as the navigation keys, and Windows
// reports those by their navigation codes too, so the main table serves them.
// clang-format off
constexpr KeyCode kKeypadKeys[] = {
    {Qt::Key_Slash, 111}, {Qt::Key_Asterisk, 106}, {Qt::Key_Minus, 109},
    {Qt::Key_Plus, 107},  {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110},  // the keypad point on layouts with a decimal comma
};
constexpr KeyRun kKeypadRuns[] = {
    {Qt::Key_0, Qt::Key_9, 96},
};

constexpr KeyCode kKeys[] = {
    {Qt::Key_Left, 37},  {Qt::Key_Up, 38},   {Qt::Key_Right, 39}, {Qt::Key_Down, 40},
    {Qt::Key_Space, 32}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16}, {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},  // Windows reports the right Alt as Alt on every layout
    {Qt::Key_Tab, 9},    {Qt::Key_Backtab, 9},  // Shift+Tab
    {Qt::Key_CapsLock, 20}, {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    {Qt::Key_Pause, 19}, {Qt::Key_Backspace, 8}, {Qt::Key_Escape, 27},
    {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46}, {Qt::Key_Home, 36}, {Qt::Key_End, 35},
    {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
    {Qt::Key_Clear, 12},  // keypad 5 with Num Lock off
    // Punctuation keys, plain and shifted (US layout).
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192},
    {Qt::Key_Minus, 189}, {Qt::Key_Underscore, 189},
    {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187},
    {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
    {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},
    {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
    {Qt::Key_Comma, 188}, {Qt::Key_Less, 188},
    {Qt::Key_Period, 190}, {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191}, {Qt::Key_Question, 191},
    // Digit keys held with Shift (US layout).
    {Qt::Key_ParenRight, 48}, {Qt::Key_Exclam, 49}, {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51}, {Qt::Key_Dollar, 52}, {Qt::Key_Percent, 53},
    {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55}, {Qt::Key_Asterisk, 56},
    {Qt::Key_ParenLeft, 57},
};
constexpr KeyRun kKeyRuns[] = {
    {Qt::Key_F1, Qt::Key_F12, 112},
    {Qt::Key_0, Qt::Key_9, 48},
    {Qt::Key_A, Qt::Key_Z, 65},
    {'a', 'z', 65},
};
// clang-format on

// The keys whose meaning moves with the layout, by their Linux input code,
// with the code of the key in the same place on a US keyboard. The digit
// row always keeps it; the others give the layout's letter when they carry
// a Latin one. The extra key of European keyboards (left of Z) has no
// assignable code.
struct PhysicalKey {
  int inputCode;
  int code;
  bool takesLayoutLetter;
};
// clang-format off
constexpr PhysicalKey kPhysicalKeys[] = {
    // Grave, digits 1..9 and 0, minus, equals.
    {41, 192, true}, {2, 49, false}, {3, 50, false}, {4, 51, false}, {5, 52, false},
    {6, 53, false}, {7, 54, false}, {8, 55, false}, {9, 56, false}, {10, 57, false},
    {11, 48, false}, {12, 189, true}, {13, 187, true},
    // Q..P, brackets, backslash.
    {16, 'Q', true}, {17, 'W', true}, {18, 'E', true}, {19, 'R', true}, {20, 'T', true},
    {21, 'Y', true}, {22, 'U', true}, {23, 'I', true}, {24, 'O', true}, {25, 'P', true},
    {26, 219, true}, {27, 221, true}, {43, 220, true},
    // A..L, semicolon, apostrophe.
    {30, 'A', true}, {31, 'S', true}, {32, 'D', true}, {33, 'F', true}, {34, 'G', true},
    {35, 'H', true}, {36, 'J', true}, {37, 'K', true}, {38, 'L', true},
    {39, 186, true}, {40, 222, true},
    // Z..M, comma, period, slash; the extra key.
    {44, 'Z', true}, {45, 'X', true}, {46, 'C', true}, {47, 'V', true}, {48, 'B', true},
    {49, 'N', true}, {50, 'M', true}, {51, 188, true}, {52, 190, true}, {53, 191, true},
    {86, 0, true},
};
// clang-format on
// XKB numbers the keys from the Linux input codes plus 8.
constexpr int kXkbKeycodeOffset = 8;

template <size_t KeyCount, size_t RunCount>
int Lookup(const KeyCode (&keys)[KeyCount], const KeyRun (&runs)[RunCount], int qtKey) {
  const auto key = std::find_if(std::begin(keys), std::end(keys),
                                [qtKey](const KeyCode& k) { return k.qtKey == qtKey; });
  if (key != std::end(keys)) return key->code;
  const auto run = std::find_if(std::begin(runs), std::end(runs), [qtKey](const KeyRun& r) {
    return qtKey >= r.firstQtKey && qtKey <= r.lastQtKey;
  });
  return run != std::end(runs) ? run->firstCode + (qtKey - run->firstQtKey) : 0;
}

}  // namespace

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (modifiers.testFlag(Qt::KeypadModifier)) {
    if (const int code = Lookup(kKeypadKeys, kKeypadRuns, qtKey)) return code;
  }
  return Lookup(kKeys, kKeyRuns, qtKey);
}

int VirtualKeyCode(const QKeyEvent& event) {
#ifdef Q_OS_WIN
  // Windows hands over its own code, which needs no guessing about the layout.
  if (event.nativeVirtualKey() != 0) return static_cast<int>(event.nativeVirtualKey());
#else
  // The native virtual key here is an X keysym, a character of the layout;
  // the scan code names the key itself.
  const int inputCode = static_cast<int>(event.nativeScanCode()) - kXkbKeycodeOffset;
  const auto physical =
      std::find_if(std::begin(kPhysicalKeys), std::end(kPhysicalKeys),
                   [inputCode](const PhysicalKey& k) { return k.inputCode == inputCode; });
  if (event.nativeScanCode() != 0 && physical != std::end(kPhysicalKeys)) {
    const int key = event.key();
    if (physical->takesLayoutLetter && key >= Qt::Key_A && key <= Qt::Key_Z)
      return 'A' + (key - Qt::Key_A);
    return physical->code;
  }
#endif
  return VirtualKeyCode(event.key(), event.modifiers());
}

}  // namespace tavik
