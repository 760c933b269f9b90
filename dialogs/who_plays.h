#pragma once
// What the chooser of who plays sets: against the computer at a speed named
// in words, two players at this computer, or a game across the network. Its
// choices are the options dialog's, changed only where the pick says.

#include <QtGlobal>
#include <array>
#include <cstdint>

#include "dialogs/options_apply.h"

namespace tavik {

class SettingsStore;

enum class WhoPlays { Computer, TwoPlayers, Network };

// The computer's speeds by name, slowest first. The computer moves every
// (1000 - speed) / 100 seconds: Slow's 6 seconds leave a newcomer time to
// find a play and make it before the computer reaches a pile both want
// (at the first start's 800 the computer was first to every one); Steady's
// 3.5 seconds suit a player who knows the rules; Fast is the old default of
// 2 seconds; Expert's half second is for a player who sees plays at a glance.
struct SpeedLevel {
  const char* name;  // in English, with its Alt letter: SpeedLevelName translates it
  int16_t speed;
};
// clang-format off
inline constexpr std::array<SpeedLevel, 4> kSpeedLevels = {{
    //: The computer player's speeds in the Who plays? dialog, slowest first, each a choice
    //: 62 px wide: a move every 6 seconds
    {QT_TRANSLATE_NOOP("FrmWhoPlays", "&Slow"), 400},
    //: a move every 3.5 seconds
    {QT_TRANSLATE_NOOP("FrmWhoPlays", "St&eady"), 650},
    //: a move every 2 seconds
    {QT_TRANSLATE_NOOP("FrmWhoPlays", "&Fast"), 800},
    //: a move every half second
    {QT_TRANSLATE_NOOP("FrmWhoPlays", "E&xpert"), 950},
}};
// clang-format on

// The level to offer: Slow while no speed has ever been chosen (stored),
// else the one nearest the computer's speed.
int OfferedSpeedLevel(SettingsStore& store, int16_t speed);

// The pick to offer: against the computer while a computer plays or nobody
// has ever chosen who plays (stored), else two players.
WhoPlays OfferedWhoPlays(SettingsStore& store, const Seats& seats);

// The choices that give `who`, from the current ones. Against the computer,
// he takes Player 2 at the level's speed, following the player's speed when
// `matchSpeed`, and Player 1 keeps his keys or else takes the mouse. Two
// players: the computer's seat takes the mouse or the keyboard, whichever
// the other player does not have. Across the network nothing changes here:
// the network game seats the players itself.
OptionChoices ChoicesFor(OptionChoices current, WhoPlays who, int level, bool matchSpeed);

// No setting stored yet: the program's first start on this account. Every
// run leaves its window's place when it ends and the options dialog leaves
// its gaps, so a store without them has never been written.
bool NothingStoredYet(SettingsStore& store);

}  // namespace tavik
