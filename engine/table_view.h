#pragma once
// Everything the game does on screen goes through this interface, in the order
// the game does it. The main window implements it; tests record the calls.

#include "engine/message.h"
#include "engine/refused_move.h"

namespace tavik {

enum class GameTimer { Animate, Spit, Computer };

class TableView {
 public:
  virtual ~TableView() = default;

  // Drawing on the table (the view reads the game's state to decide the looks).
  virtual void DrawPileCard(int pile, int n) = 0;  // n < 0: the top card
  virtual void EraseTopCard(int pile) = 0;
  virtual void ToggleReadyMarker(int pile) = 0;
  virtual void DrawSpitDigit() = 0;
  virtual void DrawPausedPicture() = 0;
  virtual void RedrawTable() = 0;  // a full repaint

  virtual void SetTimerEnabled(GameTimer timer, bool enabled) = 0;
  // true: the mouse player's cursor picture; false: the default arrow.
  virtual void SetCustomPointer(bool custom) = 0;
  // mnuFileSave and mnuFilePause together.
  virtual void SetGameMenuItemsEnabled(bool enabled) = 0;
  // The Pause item reads "Un&pause" while paused, "&Pause" otherwise.
  virtual void SetPauseCaption(bool paused) = 0;

  virtual MessageAnswer ShowMessage(const Message& message) = 0;
  // A human beat the computer: rank the win, ask the name, store, show.
  virtual void AddHallOfFameEntry(int speed, int rounds) = 0;

  // A player's move was refused by the rules; nothing changed. A view that
  // does not explain refusals leaves this as it is.
  virtual void MoveRefused(const RefusedMove& move) { static_cast<void>(move); }
};

}  // namespace tavik
