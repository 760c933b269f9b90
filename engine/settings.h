#pragma once
// The game's settings: who plays, how, with which keys and cards. Loaded from
// the settings store at start-up (persist/); the Options, Keys and Deck
// dialogs change them, and so does a loaded game's answer to its computer
// question. The main window's own preferences (placement, View choices) are
// not the game's: they live with the window (persist/window_preferences.h).

#include <array>
#include <cstdint>

namespace tavik {

constexpr int kKeyActionCount = 13;

// The order of a player's key actions: also the order of the stored values
// and of the rows of the keys dialog.
// clang-format off
enum KeyAction : int {
  kLeft, kRight, kUp, kDown, kSelect, kDraw,
  kRow1, kRow2, kRow3, kRow4, kRow5, kPlay1, kPlay2
};
// clang-format on

// Who plays with what: 0 Player 1 mouse and Player 2 keys, 1 the other way
// round, 2 both keys, 3 to 6 one of them against the computer (see
// engine/control.cpp). kTwoMice exists only in a game across two machines,
// where each player has a mouse of his own; it is never stored.
constexpr int16_t kTwoMice = 7;

struct Settings {
  int16_t DeckBack = 0;
  int16_t ControlMode = 0;
  std::array<int16_t, 2> PlayerCursor{0, 0};
  bool SavePrompts = false;
  int16_t ComputerSpeed = 0;
  // The computer's speed follows the player's results, round by round.
  bool MatchSpeed = false;
  bool SpitDelay = false;
  int16_t ShuffleTimes = 0;
  float FaceDownGap = 0.0f;
  float FaceUpGap = 0.0f;
  // Windows virtual-key code of each player's actions, indexed by KeyAction.
  std::array<std::array<uint8_t, kKeyActionCount>, 2> KeyBindings{};
};

}  // namespace tavik
