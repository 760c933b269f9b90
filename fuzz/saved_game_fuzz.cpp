// Fuzzes the reading of saved games: the input is the text of a settings
// file. Every slot is read; one that is reported valid must hold a game the
// engine can play: all 52 cards once each, pile boundaries that never go down
// from 0 to 52, and an empty deck pile.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "persist/saved_game.h"
#include "persist/settings_store.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckPlayable(const tavik::SavedGameSlot& slot) {
  std::array<bool, tavik::kCardCount> seen{};
  for (int16_t code : slot.PreviewCards) {
    Check(code >= 0 && code < tavik::kCardCount && !seen[code]);
    seen[code] = true;
  }
  Check(slot.PreviewPileStart[0] == 0);  // the deck pile is empty
  Check(slot.PreviewPileStart[tavik::kEndMarker] == tavik::kCardCount);
  for (int p = 0; p < tavik::kEndMarker; ++p)
    Check(slot.PreviewPileStart[p] <= slot.PreviewPileStart[p + 1]);
  Check(slot.SlotRound >= 0);
  Check(slot.SlotComputer >= 0 && slot.SlotComputer <= 2);
  Check(slot.SlotSpeed >= 0 && slot.SlotSpeed <= 999);
}

std::string TempFile() {
  char path[] = "/tmp/saved_game_fuzz_XXXXXX";
  const int fd = mkstemp(path);
  Check(fd >= 0);
  close(fd);
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = TempFile();
  FILE* file = std::fopen(path.c_str(), "wb");
  Check(file != nullptr);
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);

  const auto store = tavik::OpenSettingsFile(path);
  for (int slot = 1; slot <= tavik::kSlotCount; ++slot) {
    tavik::SavedGameSlot read;
    if (tavik::ReadSavedGame(*store, slot, read) == tavik::SlotCheck::Valid) CheckPlayable(read);
  }
  return 0;
}
