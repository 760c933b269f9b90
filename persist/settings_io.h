#pragma once
// Reading every setting at start-up and the writers' text forms.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/settings.h"
#include "persist/settings_store.h"
#include "persist/window_preferences.h"

namespace tavik {

// Fills every setting and both players' key bindings from the store, with the
// default for each missing value and the range checks afterwards. Never fails.
void LoadSettings(SettingsStore& store, Settings& settings);

// The "Window" placement and the "View" choices, each missing or damaged
// value at its default. Never fails.
WindowPreferences LoadWindowPreferences(SettingsStore& store);

// Keeps a binding that is one of the assignable keys, else gives the default.
uint8_t EnsureAssignableKey(int binding, uint8_t defaultKey);

// Text forms of stored values.
std::string FlagText(bool flag);        // "Yes" / "No"
std::string NumberText(long value);     // plain decimal
std::string FractionText(float value);  // shortest text of the single value

// The "Window" section, written by the main window when it closes, in one
// change. False when it could not be stored.
[[nodiscard]] bool WriteWindowPlacement(SettingsStore& store, bool maximized, int32_t left,
                                        int32_t top, int32_t width, int32_t height);

// The help window's client size in form units, kept in the "Window" section
// as "HelpWidth" and "HelpHeight".
struct HelpWindowSize {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const HelpWindowSize&) const = default;
};

// The stored help window size; none when either value is missing or is not
// a whole number above 0.
std::optional<HelpWindowSize> ReadHelpWindowSize(SettingsStore& store);

// Both values in one change. False when they could not be stored.
[[nodiscard]] bool WriteHelpWindowSize(SettingsStore& store, HelpWindowSize size);

// The "View" section: both choices of the View menu, in one change. False
// when they could not be stored.
[[nodiscard]] bool WriteViewChoices(SettingsStore& store, const WindowPreferences& preferences);

}  // namespace tavik
