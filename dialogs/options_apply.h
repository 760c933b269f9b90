#pragma once
// What the options dialog's OK does with the person's choices: the values it
// stores, and the changes to the settings and to a running game, in the
// game's order.

#include <array>
#include <cstdint>
#include <functional>

#include "dialogs/control_choice.h"
#include "persist/settings_store.h"

namespace tavik {

class Game;
struct Settings;

// The dialog's controls as OK reads them.
struct OptionChoices {
  Seats control{SeatControl::Mouse, SeatControl::Keys};
  std::array<int16_t, 2> cursor{0, 1};
  bool savePrompts = false;
  int16_t speed = 800;
  bool matchSpeed = false;
  bool spitDelay = true;
  int16_t shuffleTimes = 1000;
  std::array<int, 2> gapHundredths{4, 17};  // face-down, face-up
};

// What the person sees when the dialog opens: the current settings, with the
// gaps in whole hundredths of a card.
OptionChoices ChoicesFromSettings(const Settings& settings);
// Set Defaults: the choices of a first start. Keys and the back stay.
OptionChoices DefaultChoices();

// A gap as the game keeps it: the hundredths in single precision.
float GapFraction(int hundredths);

// Every value that differs from the settings, in one change of the store.
StoreChange OptionChanges(const OptionChoices& choices, const Settings& settings);

// What only the main window can do.
struct OptionsWindowHooks {
  // Lays the table out again for new gaps and repaints it, also when the
  // gaps between the piles come out unchanged; may enlarge the window.
  std::function<void()> relayoutTable;
  // The computer's move timer takes the interval of ComputerSpeed.
  std::function<void()> setComputerInterval;
  // The keys and deck dialogs, modal, owned by the main window.
  std::function<void()> showKeys;
  std::function<void()> showDeck;
};

// Takes the choices into the settings and the running game, up to the
// re-layout of the table; the dialog closes after it.
void ApplyOptions(Game& game, const OptionChoices& choices, const OptionsWindowHooks& hooks);
// After the dialog has closed: play goes on again, and the computer's timer
// runs exactly while it may move.
void ResumeAfterOptions(Game& game);

}  // namespace tavik
