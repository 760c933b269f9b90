#pragma once
// The player's options as the whole program reads them. Loaded from the
// settings store at start-up (persist/), changed only by the dialogs.

#include <array>
#include <cstdint>

namespace tavik {

constexpr int kKeyActionCount = 13;

// The order of a player's key actions: also the order of the stored values
// and of the rows of the keys dialog.
enum KeyAction : int {
  kLeft, kRight, kUp, kDown, kSelect, kDraw,
  kRow1, kRow2, kRow3, kRow4, kRow5, kPlay1, kPlay2
};

struct Settings {
  int16_t DeckBack = 0;
  int16_t ControlMode = 0;
  std::array<int16_t, 2> PlayerCursor{0, 0};
  bool SavePrompts = false;
  int16_t ComputerSpeed = 0;
  bool SpitDelay = false;
  int16_t ShuffleTimes = 0;
  float FaceDownGap = 0.0f;
  float FaceUpGap = 0.0f;
  bool WindowMaximized = false;
  int32_t WindowLeft = 0;
  int32_t WindowTop = 0;
  int32_t WindowWidth = 0;
  int32_t WindowHeight = 0;
  // The View menu's choices: the status bar under the table, and cards drawn
  // larger when the window has room for them.
  bool StatusBar = true;
  bool ZoomCards = false;
  // Windows virtual-key code of each player's actions, indexed by KeyAction.
  std::array<std::array<uint8_t, kKeyActionCount>, 2> KeyBindings{};
};

}  // namespace tavik
