#pragma once
// What the window around the table shows of the game: the Game menu's
// items, the messages, the hall of fame and the moves the rules refused.

#include "engine/message.h"
#include "engine/refused_move.h"

namespace tavik {

class TableWindow {
 public:
  virtual ~TableWindow() = default;

  // mnuFileSave and mnuFilePause together.
  virtual void SetGameMenuItemsEnabled(bool enabled) = 0;
  // The Pause item reads "Un&pause" while paused, "&Pause" otherwise.
  virtual void SetPauseCaption(bool paused) = 0;
  virtual MessageAnswer ShowMessage(const Message& message) = 0;
  // A human beat the computer: rank the win, ask the name, store, show.
  virtual void AddHallOfFameEntry(int speed, int rounds) = 0;
  // A player's move was refused by the rules; nothing changed. A window that
  // does not explain refusals leaves this as it is.
  virtual void MoveRefused(const RefusedMove& move) { static_cast<void>(move); }
};

}  // namespace tavik
