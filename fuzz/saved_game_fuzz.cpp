// Fuzzes the reading of saved games: the input is the text of a settings
// file. Every slot is read; one that is reported valid must hold a game the
// engine can play: all 52 cards once each, pile boundaries that never go down
// from 0 to 52, and an empty deck pile.

#include <array>
#include <cstddef>
#include <cstdint>

#include "fuzz/settings_file_input.h"
#include "persist/saved_game.h"

namespace {

void CheckPlayable(const tavik::SavedGameSlot& slot) {
  std::array<bool, tavik::kCardCount> seen{};
  for (int16_t code : slot.PreviewCards) {
    FUZZ_CHECK(code >= 0 && code < tavik::kCardCount && !seen[code]);
    seen[code] = true;
  }
  FUZZ_CHECK(slot.PreviewPileStart[0] == 0);  // the deck pile is empty
  FUZZ_CHECK(slot.PreviewPileStart[tavik::kEndMarker] == tavik::kCardCount);
  for (int p = 0; p < tavik::kEndMarker; ++p)
    FUZZ_CHECK(slot.PreviewPileStart[p] <= slot.PreviewPileStart[p + 1]);
  FUZZ_CHECK(slot.SlotRound >= 0);
  FUZZ_CHECK(slot.SlotComputer >= 0 && slot.SlotComputer <= 2);
  FUZZ_CHECK(slot.SlotSpeed >= 0 && slot.SlotSpeed <= 999);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tavik::fuzz::SettingsFileInput input(data, size);
  for (int slot = 1; slot <= tavik::kSlotCount; ++slot) {
    tavik::SavedGameSlot read;
    if (tavik::ReadSavedGame(input.Store(), slot, read) == tavik::SlotCheck::Valid)
      CheckPlayable(read);
  }
  return 0;
}
