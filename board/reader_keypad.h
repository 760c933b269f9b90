#pragma once
// The keypad's digit keys while a screen reader listens. Qt hands every key
// to the screen reader first, with Shift, Control, Alt, Meta and Caps Lock
// but never Num Lock, and Orca's desktop layout then takes keypad 1 to 9
// and the decimal point for its own reading commands even with Num Lock on.
// None of those commands is held with Shift: a keypad digit goes to the
// screen reader with Shift added, which Orca leaves alone, and comes back to
// the program, which the screen reader lets it have, without it again.

class QKeyEvent;

namespace tavik {

// `spontaneous`: straight from the window system, on its way to the screen
// reader; otherwise handed back by it.
void MarkKeypadForReader(QKeyEvent& key, bool spontaneous, bool readerListens);

}  // namespace tavik
