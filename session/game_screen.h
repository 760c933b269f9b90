#pragma once
// A picture of the table that follows one game: the game session passes every
// drawing call of the game to each screen that shows it, in the game's order.
// The screen reads the game's state to decide the looks. A screen on another
// machine also hears of refused moves and of the messages the window shows.

#include "engine/message.h"
#include "engine/refused_move.h"

namespace tavik {

class GameScreen {
 public:
  virtual ~GameScreen() = default;

  virtual void DrawPileCard(int pile, int n) = 0;  // n < 0: the top card
  virtual void EraseTopCard(int pile) = 0;
  virtual void ToggleReadyMarker(int pile) = 0;
  virtual void DrawSpitDigit() = 0;
  virtual void DrawPausedPicture() = 0;
  // The whole table, with the overlay the game's state calls for.
  virtual void PaintTable() = 0;
  // One tick of the back animation.
  virtual void AnimateTick() = 0;
  // true: the mouse player's cursor picture; false: the default arrow.
  virtual void ShowPlayerPointer(bool custom) = 0;

  // Before the window explains it or shows it.
  virtual void MoveRefused(const RefusedMove& move) { static_cast<void>(move); }
  virtual void MessageShown(const Message& message) { static_cast<void>(message); }
};

}  // namespace tavik
