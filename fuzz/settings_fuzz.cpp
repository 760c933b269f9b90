// The settings read from any settings file: whatever the file holds, every
// setting ends inside its range and every key binding is an assignable key.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/settings_file_input.h"
#include "persist/key_tables.h"
#include "persist/settings_io.h"

namespace {

bool Within(double value, double lowest, double highest) {
  return value >= lowest && value <= highest;  // false for NaN
}

void CheckRanges(const tavik::Settings& s) {
  FUZZ_CHECK(Within(s.DeckBack, 0, 11));
  FUZZ_CHECK(Within(s.ControlMode, 0, 6));
  FUZZ_CHECK(Within(s.PlayerCursor[0], 0, 5));
  FUZZ_CHECK(Within(s.PlayerCursor[1], 0, 5));
  FUZZ_CHECK(Within(s.ComputerSpeed, 0, 999));
  FUZZ_CHECK(s.ShuffleTimes >= 0);
  FUZZ_CHECK(Within(s.FaceDownGap, 0.0, 1.0));
  FUZZ_CHECK(Within(s.FaceUpGap, 0.0, 1.0));
  for (const auto& keys : s.KeyBindings)
    for (uint8_t key : keys)
      FUZZ_CHECK(std::find(tavik::KeyCodeTable.begin(), tavik::KeyCodeTable.end(), key) !=
                 tavik::KeyCodeTable.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tavik::fuzz::SettingsFileInput input(data, size);
  tavik::Settings settings;
  tavik::LoadSettings(input.Store(), settings);
  (void)tavik::LoadWindowPreferences(input.Store());
  CheckRanges(settings);
  return 0;
}
