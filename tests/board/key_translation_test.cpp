#include <gtest/gtest.h>

#include <QKeyEvent>

#include <algorithm>
#include <set>

#include "board/key_translation.h"
#include "persist/key_tables.h"

namespace tavik {
namespace {

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

TEST(VirtualKeyCode, TranslatesQtKeysToWindowsCodes) {
  const struct {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int code;
    // clang-format off
  } cases[] = {
      {Qt::Key_Left, kNone, 37}, {Qt::Key_Right, kNone, 39}, {Qt::Key_Up, kNone, 38},
      {Qt::Key_Down, kNone, 40}, {Qt::Key_Space, kNone, 32}, {Qt::Key_Return, kNone, 13},
      {Qt::Key_Enter, kKeypad, 13}, {Qt::Key_Shift, kShift, 16}, {Qt::Key_Shift, kNone, 16},
      {Qt::Key_Control, Qt::ControlModifier, 17}, {Qt::Key_Alt, Qt::AltModifier, 18},
      {Qt::Key_AltGr, kNone, 18}, {Qt::Key_Tab, kNone, 9}, {Qt::Key_Backtab, kShift, 9},
      {Qt::Key_CapsLock, kNone, 20}, {Qt::Key_NumLock, kNone, 144},
      {Qt::Key_NumLock, kKeypad, 144}, {Qt::Key_ScrollLock, kNone, 145},
      {Qt::Key_Pause, kNone, 19}, {Qt::Key_Backspace, kNone, 8}, {Qt::Key_Escape, kNone, 27},
      {Qt::Key_Insert, kNone, 45}, {Qt::Key_Delete, kNone, 46}, {Qt::Key_Home, kNone, 36},
      {Qt::Key_End, kNone, 35}, {Qt::Key_PageUp, kNone, 33}, {Qt::Key_PageDown, kNone, 34},
      {Qt::Key_F1, kNone, 112}, {Qt::Key_F5, kNone, 116}, {Qt::Key_F12, kNone, 123},
      // Punctuation, plain and with Shift.
      {Qt::Key_QuoteLeft, kNone, 192}, {Qt::Key_AsciiTilde, kShift, 192},
      {Qt::Key_Minus, kNone, 189}, {Qt::Key_Underscore, kShift, 189},
      {Qt::Key_Equal, kNone, 187}, {Qt::Key_Plus, kShift, 187},
      {Qt::Key_Backslash, kNone, 220}, {Qt::Key_Bar, kShift, 220},
      {Qt::Key_BracketLeft, kNone, 219}, {Qt::Key_BraceLeft, kShift, 219},
      {Qt::Key_BracketRight, kNone, 221}, {Qt::Key_BraceRight, kShift, 221},
      {Qt::Key_Semicolon, kNone, 186}, {Qt::Key_Colon, kShift, 186},
      {Qt::Key_Apostrophe, kNone, 222}, {Qt::Key_QuoteDbl, kShift, 222},
      {Qt::Key_Comma, kNone, 188}, {Qt::Key_Less, kShift, 188},
      {Qt::Key_Period, kNone, 190}, {Qt::Key_Greater, kShift, 190},
      {Qt::Key_Slash, kNone, 191}, {Qt::Key_Question, kShift, 191},
      // The same characters from the keypad are the keypad's own keys.
      {Qt::Key_Slash, kKeypad, 111}, {Qt::Key_Asterisk, kKeypad, 106},
      {Qt::Key_Minus, kKeypad, 109}, {Qt::Key_Plus, kKeypad, 107},
      {Qt::Key_Period, kKeypad, 110}, {Qt::Key_Comma, kKeypad, 110},
      // Keypad digits with Num Lock on.
      {Qt::Key_0, kKeypad, 96}, {Qt::Key_4, kKeypad, 100}, {Qt::Key_5, kKeypad, 101},
      {Qt::Key_9, kKeypad, 105},
      // Keypad keys with Num Lock off: navigation codes, and Clear for the 5.
      {Qt::Key_Home, kKeypad, 36}, {Qt::Key_Up, kKeypad, 38}, {Qt::Key_PageUp, kKeypad, 33},
      {Qt::Key_Left, kKeypad, 37}, {Qt::Key_Clear, kKeypad, 12}, {Qt::Key_Right, kKeypad, 39},
      {Qt::Key_End, kKeypad, 35}, {Qt::Key_Down, kKeypad, 40}, {Qt::Key_PageDown, kKeypad, 34},
      {Qt::Key_Insert, kKeypad, 45}, {Qt::Key_Delete, kKeypad, 46},
      // Digits, plain and with Shift; letters in either case.
      {Qt::Key_0, kNone, 48}, {Qt::Key_9, kNone, 57}, {Qt::Key_ParenRight, kShift, 48},
      {Qt::Key_Exclam, kShift, 49}, {Qt::Key_At, kShift, 50}, {Qt::Key_NumberSign, kShift, 51},
      {Qt::Key_Dollar, kShift, 52}, {Qt::Key_Percent, kShift, 53},
      {Qt::Key_AsciiCircum, kShift, 54}, {Qt::Key_Ampersand, kShift, 55},
      {Qt::Key_Asterisk, kShift, 56}, {Qt::Key_ParenLeft, kShift, 57},
      {Qt::Key_A, kNone, 65}, {Qt::Key_N, kShift, 78}, {Qt::Key_Z, Qt::ControlModifier, 90},
      {'a', kNone, 65}, {'z', kNone, 90},
      // Keys the game has no code for.
      {Qt::Key_Meta, kNone, 0}, {Qt::Key_Menu, kNone, 0}, {Qt::Key_F13, kNone, 0},
      {Qt::Key_Print, kNone, 0}, {Qt::Key_unknown, kNone, 0}, {0, kNone, 0},
      {Qt::Key_Eacute, kNone, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "Qt key 0x" << std::hex << c.qtKey << " modifiers 0x" << c.modifiers.toInt());
    EXPECT_EQ(VirtualKeyCode(c.qtKey, c.modifiers), c.code);
  }
}

// Every key a player may be given can be pressed, and every code a key press
// gives is one a player may be given (or the keypad's Clear).
TEST(VirtualKeyCode, ReachesExactlyTheAssignableKeys) {
  std::set<int> reached;
  for (Qt::KeyboardModifiers modifiers : {kNone, kKeypad}) {
    for (int key = 0x20; key <= 0xff; ++key) reached.insert(VirtualKeyCode(key, modifiers));
    for (int key = 0x01000000; key <= 0x010000ff; ++key)
      reached.insert(VirtualKeyCode(key, modifiers));
  }
  reached.erase(0);
  std::set<int> assignable(KeyCodeTable.begin(), KeyCodeTable.end());
  assignable.insert(12);
  EXPECT_EQ(reached, assignable);
}

// Key presses as X11 delivers them (XKB key code, Qt key, text) on five
// layouts. The code names the key by its place, except that a key carrying
// a Latin letter in the layout is that letter.
struct LayoutPress {
  const char* layout;
  quint32 scanCode;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  const char* text;  // UTF-8
  int code;
};

TEST(VirtualKeyCode, FollowsThePhysicalKeyOnEveryLayout) {
  // clang-format off
  const LayoutPress presses[] = {
      {"us", 10, Qt::Key_1, kNone, "1", 49},
      {"us", 10, Qt::Key_Exclam, kShift, "!", 49},
      {"us", 24, Qt::Key_Q, kNone, "q", 81},
      {"us", 47, Qt::Key_Semicolon, kNone, ";", 186},
      {"us", 48, Qt::Key_QuoteDbl, kShift, "\"", 222},
      {"us", 61, Qt::Key_Slash, kNone, "/", 191},
      {"us", 59, Qt::Key_Less, kShift, "<", 188},
      // French: the digit row gives its punctuation unshifted, its digits
      // shifted; A and Q, Z and W, and M have moved.
      {"fr", 10, Qt::Key_Ampersand, kNone, "&", 49},
      {"fr", 10, Qt::Key_1, kShift, "1", 49},
      {"fr", 11, Qt::Key_Eacute, kNone, "\u00e9", 50},
      {"fr", 12, Qt::Key_QuoteDbl, kNone, "\"", 51},
      {"fr", 13, Qt::Key_Apostrophe, kNone, "'", 52},
      {"fr", 14, Qt::Key_ParenLeft, kNone, "(", 53},
      {"fr", 18, Qt::Key_Ccedilla, kNone, "\u00e7", 57},
      {"fr", 19, Qt::Key_Agrave, kNone, "\u00e0", 48},
      {"fr", 24, Qt::Key_A, kNone, "a", 65},
      {"fr", 38, Qt::Key_Q, kNone, "q", 81},
      {"fr", 25, Qt::Key_Z, kNone, "z", 90},
      {"fr", 52, Qt::Key_W, kShift, "W", 87},
      {"fr", 47, Qt::Key_M, kNone, "m", 77},
      {"fr", 59, Qt::Key_Semicolon, kNone, ";", 188},
      {"fr", 61, Qt::Key_Exclam, kNone, "!", 191},
      // German: Z and Y swapped, umlauts and sharp s on punctuation keys,
      // a dead circumflex, the extra key left of Y, the keypad's comma.
      {"de", 29, Qt::Key_Z, kNone, "z", 90},
      {"de", 52, Qt::Key_Y, kNone, "y", 89},
      {"de", 34, Qt::Key_Udiaeresis, kNone, "\u00fc", 219},
      {"de", 47, Qt::Key_Odiaeresis, kNone, "\u00f6", 186},
      {"de", 48, Qt::Key_Adiaeresis, kShift, "\u00c4", 222},
      {"de", 20, Qt::Key_ssharp, kNone, "\u00df", 189},
      {"de", 49, Qt::Key_Dead_Circumflex, kNone, "", 192},
      {"de", 94, Qt::Key_Less, kNone, "<", 0},
      {"de", 91, Qt::Key_Comma, kKeypad, ",", 110},
      // US-International: apostrophe, grave and the shifted 6 are dead keys.
      {"us intl", 48, Qt::Key_Dead_Acute, kNone, "", 222},
      {"us intl", 49, Qt::Key_Dead_Grave, kNone, "", 192},
      {"us intl", 15, Qt::Key_Dead_Circumflex, kShift, "", 54},
      {"us intl", 24, Qt::Key_Q, kNone, "q", 81},
      // Russian: no Latin letters, so letters by their place; Cyrillic
      // letters and the point on punctuation keys keep those keys' codes.
      {"ru", 24, 0x419, kNone, "\u0439", 81},
      {"ru", 38, 0x424, kShift, "\u0424", 65},
      {"ru", 57, 0x422, kNone, "\u0442", 78},
      {"ru", 47, 0x416, kNone, "\u0436", 186},
      {"ru", 48, 0x42d, kNone, "\u044d", 222},
      {"ru", 59, 0x411, kNone, "\u0431", 188},
      {"ru", 61, Qt::Key_Period, kNone, ".", 191},
      {"ru", 11, Qt::Key_QuoteDbl, kShift, "\"", 50},
      // Keys that mean the same on every layout, by their Qt key; keypad
      // keys with Num Lock on and off.
      {"ru", 83, Qt::Key_4, kKeypad, "4", 100},
      {"ru", 83, Qt::Key_Left, kKeypad, "", 37},
      {"fr", 113, Qt::Key_Left, kNone, "", 37},
      {"fr", 23, Qt::Key_Tab, kNone, "\t", 9},
      {"de", 65, Qt::Key_Space, kNone, " ", 32},
      {"de", 67, Qt::Key_F1, kNone, "", 112},
  };
  // clang-format on
  for (const LayoutPress& press : presses) {
    SCOPED_TRACE(testing::Message() << press.layout << ", key code " << press.scanCode);
    const QKeyEvent event(QEvent::KeyPress, press.qtKey, press.modifiers, press.scanCode, 0, 0,
                          QString::fromUtf8(press.text));
    EXPECT_EQ(VirtualKeyCode(event), press.code);
  }
}

TEST(VirtualKeyCode, ReadsTheKeyEvent) {
  EXPECT_EQ(VirtualKeyCode(QKeyEvent(QEvent::KeyPress, Qt::Key_4, Qt::KeypadModifier)), 100);
  EXPECT_EQ(VirtualKeyCode(QKeyEvent(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier)), 52);
  EXPECT_EQ(VirtualKeyCode(QKeyEvent(QEvent::KeyPress, Qt::Key_Underscore, Qt::ShiftModifier)),
            189);
#ifndef Q_OS_WIN
  // Outside Windows the native key is an X keysym ("a" is 0x61, which as a
  // Windows code would be keypad 1) and must not be taken for a Windows code.
  const QKeyEvent withKeysym(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 0x61, 0);
  EXPECT_EQ(VirtualKeyCode(withKeysym), 65);
#endif
}

}  // namespace
}  // namespace tavik
