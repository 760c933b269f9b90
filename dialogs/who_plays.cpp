#include "dialogs/who_plays.h"

#include <cstdlib>
#include <string>

#include "persist/settings_store.h"

namespace tavik {
namespace {

// A text no stored value has: a value is missing when it reads as this.
const std::string kMissing = "\x01";

bool Stored(SettingsStore& store, const char* section, const char* name) {
  return store.Read(section, name, kMissing) != kMissing;
}

}  // namespace

int OfferedSpeedLevel(SettingsStore& store, int16_t speed) {
  if (!Stored(store, "Settings", "Speed")) return 0;
  int nearest = 0;
  for (int level = 1; level < static_cast<int>(kSpeedLevels.size()); ++level)
    if (std::abs(kSpeedLevels[level].speed - speed) < std::abs(kSpeedLevels[nearest].speed - speed))
      nearest = level;
  return nearest;
}

WhoPlays OfferedWhoPlays(SettingsStore& store, const Seats& seats) {
  const bool computer = seats[0] == SeatControl::Computer || seats[1] == SeatControl::Computer;
  return computer || !Stored(store, "Settings", "Controls") ? WhoPlays::Computer
                                                            : WhoPlays::TwoPlayers;
}

OptionChoices ChoicesFor(OptionChoices current, WhoPlays who, int level, bool matchSpeed) {
  auto& [first, second] = current.control;
  switch (who) {
    case WhoPlays::Computer:
      if (first != SeatControl::Keys) first = SeatControl::Mouse;
      second = SeatControl::Computer;
      current.speed = kSpeedLevels[static_cast<size_t>(level)].speed;
      current.matchSpeed = matchSpeed;
      break;
    case WhoPlays::TwoPlayers: {
      const auto otherThan = [](SeatControl c) {
        return c == SeatControl::Mouse ? SeatControl::Keys : SeatControl::Mouse;
      };
      if (first == SeatControl::Computer) first = otherThan(second);
      if (second == SeatControl::Computer) second = otherThan(first);
      break;
    }
    case WhoPlays::Network: break;
  }
  return current;
}

bool NothingStoredYet(SettingsStore& store) {
  return !Stored(store, "Window", "Width") && !Stored(store, "Settings", "FaceDownGap") &&
         !Stored(store, "Settings", "Controls");
}

}  // namespace tavik
