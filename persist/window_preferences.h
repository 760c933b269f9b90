#pragma once
// The main window's own preferences, apart from the game's settings: where
// it stood when it last closed, in form units, and the View menu's choices.

#include <cstdint>

namespace tavik {

struct WindowPreferences {
  bool Maximized = false;
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  // The status bar under the table, cards drawn larger when the window has
  // room for them (a large window is mostly green otherwise), and the game
  // spoken aloud.
  bool StatusBar = true;
  bool ZoomCards = true;
  bool SpeakGame = false;
};

}  // namespace tavik
