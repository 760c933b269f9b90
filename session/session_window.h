#pragma once
// What the window around the table shows of its game session: the Game
// menu's items, the messages, the hall of fame and the status bar, which
// hears of every change. One window is in charge of a session at a time.

#include "engine/message.h"
#include "engine/refused_move.h"

namespace tavik {

class SessionWindow {
 public:
  virtual ~SessionWindow() = default;

  // Called after every change the game shows, and when timers switch.
  virtual void GameMayHaveChanged() = 0;
  // Save Game and Pause together.
  virtual void SetGameMenuItemsEnabled(bool enabled) = 0;
  // The Pause item reads "Un&pause" while paused, "&Pause" otherwise.
  virtual void SetPauseCaption(bool paused) = 0;
  virtual MessageAnswer ShowMessage(const Message& message) = 0;
  // A human beat the computer: rank the win, ask the name, store, show.
  virtual void AddHallOfFameEntry(int speed, int rounds) = 0;
  // A player's move was refused by the rules; nothing changed.
  virtual void MoveRefused(const RefusedMove& move) = 0;
};

}  // namespace tavik
