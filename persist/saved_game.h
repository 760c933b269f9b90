#pragma once
// The ten saved-game slots of the settings store: "SaveGame1" .. "SaveGame10".
// A slot is written as one change, so it is always either the old game or the
// new one; it is read back only when every check passes.

#include <string>

#include "engine/saved_game.h"
#include "persist/settings_store.h"

namespace tavik {

class Game;

constexpr int kSlotCount = 10;

// The check a slot fails first, in the order they are made.
enum class SlotCheck {
  Valid,
  Round,           // "Round" is not a whole 16-bit number
  NegativeRound,   // "Round" below 0
  ComputerLength,  // "Computer" is not 4 characters
  ComputerPlayer,  // its first character is not 0, 1 or 2
  ComputerSpeed,   // characters 2..4 are not a number 0..999
  Cards,           // "Cards" is not 52 different codes 00..51
  Piles,           // "Piles" is not 24 boundaries 00..52 that never go down
  RowSize,         // a row pile with more than 4 cards, or a face-up one of mixed ranks
  NoRowCards,      // neither player has a card in his rows
  PlayPiles,       // an empty play pile that its player could never fill
  DeckPile,        // cards left in the deck pile, which is empty during play
};

std::string SavedGameSection(int slot);

// Reads slot 1..10. When it is Valid, `out` holds the slot; otherwise `out`
// is untouched. Never changes anything, whatever the store holds.
SlotCheck ReadSavedGame(SettingsStore& store, int slot, SavedGameSlot& out);

// Writes the running game into slot 1..10 as one change that replaces the
// whole section. On success the three names become the game's names; false
// when it could not be stored, and then nothing changed.
[[nodiscard]] bool WriteSavedGame(SettingsStore& store, Game& game, int slot,
                                  const std::string& name, const std::string& player1,
                                  const std::string& player2, const std::string& date);

// Removes the slot's section; a slot that does not exist is no error.
[[nodiscard]] bool DeleteSavedGame(SettingsStore& store, int slot);

}  // namespace tavik
