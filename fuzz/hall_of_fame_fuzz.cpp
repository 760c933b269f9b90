// The hall of fame read from any settings file: every place that holds a name
// holds a speed of 0..999 and at least one round; after the place where
// loading stopped, every place is empty; and the table saved and read again
// is the same table.

#include <cstddef>
#include <cstdint>

#include "fuzz/settings_file_input.h"
#include "persist/hall_of_fame.h"

namespace {

using tavik::FameEntry;
using tavik::HallOfFameTable;

bool EndsTheTable(const FameEntry& place) {
  return place.Speed < 0 || place.Speed > 999 || place.Rounds < 1;
}

void CheckRanges(const HallOfFameTable& table) {
  bool stopped = false;
  for (const FameEntry& place : table) {
    if (stopped) {
      FUZZ_CHECK(place == FameEntry{});
    } else if (!place.Name.empty()) {
      FUZZ_CHECK(place.Speed >= 0 && place.Speed <= 999);
      FUZZ_CHECK(place.Rounds >= 1);
    } else {
      stopped = EndsTheTable(place);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tavik::fuzz::SettingsFileInput input(data, size);
  const HallOfFameTable table = tavik::LoadHallOfFame(input.Store());
  CheckRanges(table);

  const tavik::fuzz::ScratchSettingsFile copy;
  FUZZ_CHECK(tavik::SaveHallOfFame(*tavik::OpenSettingsFile(copy.Path()), table));
  FUZZ_CHECK(tavik::LoadHallOfFame(*tavik::OpenSettingsFile(copy.Path())) == table);
  return 0;
}
