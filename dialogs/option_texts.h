#pragma once
// The texts of the options dialog's value labels.

#include <QString>

namespace tavik {

// "800 (2 seconds).": the speed and the computer's time between moves.
QString SpeedText(int speed);
// "Don't shuffle." or "1000 times.".
QString ShuffleText(int swaps);
// A gap in hundredths of a card: "No gap.", "Whole card." or "0.17 of a card.".
QString GapText(int hundredths);

// hundredths / 100 as the shortest decimal text: 200 gives "2", 250 "2.5",
// 5 "0.05".
QString HundredthsText(int hundredths);

}  // namespace tavik
