/*
 * Keeps a ranked table of the fastest games in a settings store. A caller loads the table, asks
 * FamePlace for a new result's rank, passes that index to EnterFame, then saves; an empty name
 * marks a free place.
 */
#include "persist/hall_of_fame.h"

#include "persist/stored_text.h"

namespace tavik {
namespace {

const std::string kSection = "HallOfFame";

constexpr int kFastestSpeed = 999;

std::string KeyOf(const char* stem, int place) { return stem + std::to_string(place); }

// A number that is missing or does not convert leaves the value as it was.
void ReadNumber(SettingsStore& store, const std::string& name, int16_t& value) {
  if (const std::optional<int16_t> number = WholeFromText<int16_t>(store.Read(kSection, name, "")))
    value = *number;
}

}  // namespace

HallOfFameTable LoadHallOfFame(SettingsStore& store) {
  HallOfFameTable table;
  for (int place = 1; place <= kFamePlaces; ++place) {
    FameEntry& entry = table[place - 1];
    entry.Name = store.Read(kSection, KeyOf("Name", place), "");
    ReadNumber(store, KeyOf("Speed", place), entry.Speed);
    // A speed outside 0..999 frees this place and ends the load, so later places keep their
    // defaults even if the store holds them.
    if (entry.Speed < 0 || entry.Speed > kFastestSpeed) {
      entry.Name.clear();
      break;
    }
    ReadNumber(store, KeyOf("Rounds", place), entry.Rounds);
    if (entry.Rounds < 1) {
      entry.Name.clear();
      break;
    }
  }
  return table;
}

// On equal speed fewer rounds win: against a place with 120 in 5 rounds, 120 in 4 takes it, but
// 120 in 5 moves on to the next.
std::optional<int> FamePlace(const HallOfFameTable& table, int speed, int rounds) {
  for (int i = 0; i < kFamePlaces; ++i) {
    const FameEntry& place = table[i];
    if (place.Name.empty() || speed > place.Speed ||
        (speed == place.Speed && rounds < place.Rounds))
      return i;
  }
  return std::nullopt;
}

void EnterFame(HallOfFameTable& table, int index, const FameEntry& entry) {
  // Runs from the bottom up so no entry is overwritten before it is copied; the last one drops
  // out.
  if (!table[index].Name.empty())
    for (int j = kFamePlaces - 2; j >= index; --j) table[j + 1] = table[j];
  table[index] = entry;
}

bool SaveHallOfFame(SettingsStore& store, const HallOfFameTable& table) {
  StoreChange change;
  for (int place = 1; place <= kFamePlaces; ++place) {
    const FameEntry& entry = table[place - 1];
    change.values.push_back({kSection, KeyOf("Name", place), entry.Name});
    change.values.push_back({kSection, KeyOf("Speed", place), std::to_string(entry.Speed)});
    change.values.push_back({kSection, KeyOf("Rounds", place), std::to_string(entry.Rounds)});
  }
  // All places go in one change, free ones included, replacing older values.
  return store.Apply(change);
}

}  // namespace tavik
