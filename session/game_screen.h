#pragma once
// A picture of the table that follows one game: the game session passes every
// drawing call of the game to each screen that shows it, in the game's order,
// and tells it when a change is over. A screen on another machine also hears
// of refused moves and of the messages the window shows.

#include "engine/message.h"
#include "engine/refused_move.h"
#include "engine/table_screen.h"

namespace tavik {

class GameScreen : public TableScreen {
 public:
  // One tick of the back animation.
  virtual void AnimateTick() {}
  // Once the outermost change of the game is over, before a message is
  // shown, and at each card held on screen during a deal.
  virtual void ChangeOver() {}
  // Before the window explains it or shows it.
  virtual void MoveRefused(const RefusedMove& move) { static_cast<void>(move); }
  virtual void MessageShown(const Message& message) { static_cast<void>(message); }
};

}  // namespace tavik
