#pragma once
// A saved game as read back from its slot, and putting it into the running
// game. Reading and checking a slot is the store's job (persist/saved_game.h);
// only ApplySavedGame changes the game.

#include <array>
#include <cstdint>
#include <string>

#include "engine/message.h"
#include "engine/piles.h"

namespace tavik {

class Game;

// The buffers of one slot: what the save and load dialog shows and a load
// restores.
struct SavedGameSlot {
  std::string Name;
  std::string Player1;
  std::string Player2;
  std::string Date;
  std::array<int16_t, kCardCount> PreviewCards{};
  // Piles 0..23; entry 24 is always 52.
  std::array<int16_t, 25> PreviewPileStart{};
  int16_t SlotRound = 0;
  bool SlotRoundStarted = false;
  int16_t SlotComputer = kNoPlayer;  // the computer's player index, 2 for none
  int16_t SlotSpeed = 0;
  bool SlotHallOfFame = false;
};

// Asked when the slot's computer player or speed differs from the current ones.
Message ControlSettingsQuestion();

// Restores the slot into the game, first asking the computer-settings question
// when it applies. False when the person answered Cancel: nothing changed.
// The caller keeps the computer timer's interval in step with ComputerSpeed
// and repaints the table.
bool ApplySavedGame(Game& game, const SavedGameSlot& slot);

}  // namespace tavik
