#pragma once
// A person who has beaten the computer player enters the hall of fame.

#include "persist/hall_of_fame.h"

class QWidget;

namespace tavik {

// When the win (the computer's speed, the rounds the game took) earns a
// place: asks the winner's name, moves the places below down, stores the
// table and shows it over `owner`. A win that earns no place does nothing.
void AddHallOfFameEntry(QWidget* owner, HallOfFameTable& table, SettingsStore& store, int speed,
                        int rounds);

}  // namespace tavik
