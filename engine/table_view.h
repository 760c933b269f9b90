#pragma once
// Everything the game does on screen goes through this interface, in the order
// the game does it: the table, the window around it and the game's timers.
// The game session implements it; tests record the calls.

#include "engine/table_screen.h"
#include "engine/table_window.h"

namespace tavik {

enum class GameTimer { Animate, Spit, Computer };

class TableView : public TableScreen, public TableWindow {
 public:
  virtual void SetTimerEnabled(GameTimer timer, bool enabled) = 0;
  // The game changed the computer's speed itself (Match my speed): the
  // computer's timer follows it.
  virtual void ComputerSpeedChanged() {}
  // The outermost change of the game is over (engine/invariants.h): what
  // follows the game may catch up with it, once for the whole change.
  virtual void ChangeOver() {}
};

}  // namespace tavik
