#pragma once
// The texts of the options dialog: its value labels, the names of its
// choices, and the tooltips that say what a click on a picture does.

#include <QString>

#include "dialogs/control_choice.h"

namespace tavik {

// The value labels' texts: "800 (2 seconds).", the speed and the computer's
// time between moves; "Don't shuffle." or "1000 times."; a gap in hundredths
// of a card: "No gap.", "Whole card." or "0.17 of a card.".
QString SpeedText(int speed);
QString ShuffleText(int swaps);
QString GapText(int hundredths);
// The same words without the full stop, as a screen reader says each scroll
// bar's value: "800 (2 seconds)", "1000 times", "0.17 of a card".
QString SpeedWords(int speed);
QString ShuffleWords(int swaps);
QString GapWords(int hundredths);

// "Mouse", "Keyboard" or "Computer".
QString ControlKindName(SeatControl control);
// The colour of cursor picture 0..5: "Blue", "Cyan", "Green", "Yellow",
// "Red", "Magenta".
QString CursorColourName(int picture);

// What a click on a player's control picture or name does:
// "Player 2: Computer. Click for Mouse; Player 1 changes to Keyboard".
QString ControlTip(const Seats& seats, int player);
// "Player 1's cursor: Blue. Click for Cyan".
QString CursorTip(int player, int picture);
// What the gap preview shows and what changes it.
QString PreviewTip();

// The check box of the computer's speed that follows the player's: its
// caption, "Match my speed", and what it does.
QString MatchSpeedCaption();
QString MatchSpeedTip();

// hundredths / 100 as the shortest decimal text: 200 gives "2", 250 "2.5",
// 5 "0.05".
QString HundredthsText(int hundredths);

}  // namespace tavik
