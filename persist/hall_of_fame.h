#pragma once
// The hall of fame: the ten best wins of a person against the computer player,
// ranked by the computer's speed (faster first) and then by the rounds the
// game took (fewer first). Kept in section "HallOfFame" of the settings store.

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "persist/settings_store.h"

namespace tavik {

struct FameEntry {
  std::string Name;  // empty: the place is empty
  int16_t Speed = 0;
  int16_t Rounds = 0;

  bool operator==(const FameEntry&) const = default;
};

constexpr int kFamePlaces = 10;
// Index 0..9 holds places 1..10.
using HallOfFameTable = std::array<FameEntry, kFamePlaces>;

// The name of a winner who gives none: the English source text of its
// translation, in context "HallOfFame".
//: The name the hall of fame gives a winner who gives none.
inline const std::string kAnonymousName = QT_TRANSLATE_NOOP("HallOfFame", "Mr Anonymous!");

// Reads the ten places. The first place whose speed is outside 0..999 or whose
// rounds are below 1 ends the table: its name is dropped and every place after
// it stays empty. Numbers that are missing or do not convert count as 0.
HallOfFameTable LoadHallOfFame(SettingsStore& store);

// The index of the place a win takes: the first place that is empty, has a
// slower computer, or the same speed and more rounds. None when the win ranks
// below all ten places (a tie ranks below the entry it ties).
std::optional<int> FamePlace(const HallOfFameTable& table, int speed, int rounds);

// Puts the entry on place `index`. A filled place there moves down with every
// place below it; the tenth entry drops out.
void EnterFame(HallOfFameTable& table, int index, const FameEntry& entry);

// Writes all thirty values (Name, Speed, Rounds of places 1..10, empty places
// included) as one change. False when nothing could be stored.
[[nodiscard]] bool SaveHallOfFame(SettingsStore& store, const HallOfFameTable& table);

}  // namespace tavik
