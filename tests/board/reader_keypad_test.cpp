// The keypad's digits while a screen reader listens: with Shift on their way
// to it, which Orca leaves alone, and without it when handed back.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "board/key_translation.h"
#include "board/reader_keypad.h"

namespace tavik::testing {
namespace {

struct KeypadCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool spontaneous;
  bool readerListens;
  Qt::KeyboardModifiers after;
};

void PrintTo(const KeypadCase& c, std::ostream* os) { *os << c.name; }

const KeypadCase kKeypadCases[] = {
    {"DigitToTheReaderGetsShift", Qt::Key_4, Qt::KeypadModifier, true, true,
     Qt::KeypadModifier | Qt::ShiftModifier},
    {"DigitBackFromTheReaderLosesIt", Qt::Key_4, Qt::KeypadModifier | Qt::ShiftModifier, false,
     true, Qt::KeypadModifier},
    {"DecimalPointToo", Qt::Key_Period, Qt::KeypadModifier, true, true,
     Qt::KeypadModifier | Qt::ShiftModifier},
    {"NineToo", Qt::Key_9, Qt::KeypadModifier, true, true, Qt::KeypadModifier | Qt::ShiftModifier},
    {"ZeroIsTheReadersModifierWithShift", Qt::Key_0, Qt::KeypadModifier, true, true,
     Qt::KeypadModifier},
    {"TheDigitRowIsLeftAlone", Qt::Key_4, Qt::NoModifier, true, true, Qt::NoModifier},
    {"KeypadArrowsWithNumLockOffAreLeftAlone", Qt::Key_Left, Qt::KeypadModifier, true, true,
     Qt::KeypadModifier},
    {"NobodyListening", Qt::Key_4, Qt::KeypadModifier, true, false, Qt::KeypadModifier},
};

class ReaderKeypad : public ::testing::TestWithParam<KeypadCase> {};

TEST_P(ReaderKeypad, ShiftGoesOnAndComesOff) {
  const KeypadCase& c = GetParam();
  QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers);
  const QKeyEvent before(QEvent::KeyPress, c.key, c.modifiers);
  MarkKeypadForReader(key, c.spontaneous, c.readerListens);
  EXPECT_EQ(key.modifiers(), c.after);
  EXPECT_EQ(key.key(), c.key);
  // Shift or not, the players' keys read the same key.
  EXPECT_EQ(VirtualKeyCode(key), VirtualKeyCode(before));
}

INSTANTIATE_TEST_SUITE_P(Keys, ReaderKeypad, ::testing::ValuesIn(kKeypadCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavik::testing
