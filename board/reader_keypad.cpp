#include "board/reader_keypad.h"

#include <QKeyEvent>

namespace tavik {
namespace {

// Keypad 0 stays as it is: with Shift it is Orca's own modifier key.
bool IsKeypadDigit(const QKeyEvent& key) {
  return (key.modifiers() & Qt::KeypadModifier) &&
         ((key.key() >= Qt::Key_1 && key.key() <= Qt::Key_9) || key.key() == Qt::Key_Period);
}

}  // namespace

void MarkKeypadForReader(QKeyEvent& key, bool spontaneous, bool readerListens) {
  if (!readerListens || !IsKeypadDigit(key)) return;
  key.setModifiers(spontaneous ? key.modifiers() | Qt::ShiftModifier
                               : key.modifiers() & ~Qt::ShiftModifier);
}

}  // namespace tavik
