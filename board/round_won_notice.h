#pragma once
// The moment a round is won, over the table while its winner picks a play
// pile: the words that say so in large, clean lettering above the middle row,
// and each play pile's size on its top card. Painted over the table's
// picture on screen, never into it, so the picture stays the game's alone.

#include <QRegion>
#include <QString>

class QPainter;

namespace tavik {

class Game;
class TableLayout;

// True while the notice shows: a round's winner picks, play is on and the
// game is not paused (the pause picture then says what the table waits for).
bool ShowsRoundWonNotice(const Game& game);

// Where the notice lies, in the layout's pixels: all it may cover.
QRegion RoundWonNoticeArea(const Game& game, const TableLayout& layout);

// Paints the notice with `words` through `painter`, which draws in the
// layout's pixels.
void PaintRoundWonNotice(QPainter& painter, const Game& game, const TableLayout& layout,
                         const QString& words);

}  // namespace tavik
