#pragma once
// What the window around the table shows of its game session: the Game
// menu's items, the messages, the hall of fame and the status bar, which
// catches up once each change is over. One window is in charge of a
// session at a time.

#include "engine/table_window.h"

namespace tavik {

class SessionWindow : public TableWindow {
 public:
  // As GameScreen::ChangeOver.
  virtual void ChangeOver() = 0;
};

}  // namespace tavik
