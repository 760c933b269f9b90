#include "persist/settings_io.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "persist/key_tables.h"
#include "persist/stored_text.h"

namespace tavik {
namespace {

const std::string kSettings = "Settings";
const std::string kWindow = "Window";
const std::string kView = "View";

// Every read is on its own: text that does not convert leaves its variable 0
// and loading goes on with the next value.
template <typename T>
T ReadWhole(SettingsStore& store, const std::string& section, const std::string& name,
            const std::string& defaultText) {
  return WholeFromText<T>(store.Read(section, name, defaultText)).value_or(T{0});
}

float ReadFraction(SettingsStore& store, const std::string& name) {
  return SingleFromText(store.Read(kSettings, name, "-1")).value_or(0.0f);
}

bool ReadFlag(SettingsStore& store, const std::string& section, const std::string& name,
              const std::string& defaultText) {
  return FlagFromText(store.Read(section, name, defaultText));
}

// A choice of the View menu: anything but a yes or a no keeps its default.
bool ReadViewFlag(SettingsStore& store, const std::string& name, bool defaultFlag) {
  const std::string text = store.Read(kView, name, FlagText(defaultFlag));
  if (text.empty()) return defaultFlag;
  switch (text.front()) {
    case 'Y':
    case 'y': return true;
    case 'N':
    case 'n': return false;
    default: return defaultFlag;
  }
}

// Pictures and backs are stored counting from 1 and kept counting from 0.
int16_t ReadOneBased(SettingsStore& store, const std::string& name) {
  const std::optional<int16_t> number = WholeFromText<int16_t>(store.Read(kSettings, name, "-1"));
  if (!number || *number == std::numeric_limits<int16_t>::min()) return 0;
  return static_cast<int16_t>(*number - 1);
}

void ReadStoredValues(SettingsStore& store, Settings& s) {
  s.DeckBack = ReadOneBased(store, "Deck");
  s.ControlMode = ReadWhole<int16_t>(store, kSettings, "Controls", "-1");
  s.PlayerCursor[0] = ReadOneBased(store, "Cursor1");
  s.PlayerCursor[1] = ReadOneBased(store, "Cursor2");
  s.SavePrompts = ReadFlag(store, kSettings, "SavePrompts", "No");
  s.ComputerSpeed = ReadWhole<int16_t>(store, kSettings, "Speed", "-1");
  s.MatchSpeed = ReadFlag(store, kSettings, "MatchSpeed", "No");
  s.FaceDownGap = ReadFraction(store, "FaceDownGap");
  s.FaceUpGap = ReadFraction(store, "FaceUpGap");
  s.SpitDelay = ReadFlag(store, kSettings, "SpitDelay", "Yes");
  s.ShuffleTimes = ReadWhole<int16_t>(store, kSettings, "ShuffleTimes", "-1");
  for (int player = 0; player < 2; ++player) {
    for (int action = 0; action < kKeyActionCount; ++action) {
      const uint8_t code =
          ReadWhole<uint8_t>(store, KeySectionNames[player], KeyActionNames[action], "0");
      s.KeyBindings[player][action] = EnsureAssignableKey(code, DefaultKeyBindings[player][action]);
    }
  }
}

bool InRange(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

void ApplyRangeChecks(Settings& s) {
  if (!InRange(s.DeckBack, 0, 11)) s.DeckBack = 0;
  if (!InRange(s.ControlMode, 0, 6)) s.ControlMode = 0;
  for (int player = 0; player < 2; ++player)
    if (!InRange(s.PlayerCursor[player], 0, 5))
      s.PlayerCursor[player] = static_cast<int16_t>(player);
  if (!InRange(s.ComputerSpeed, 0, 999)) s.ComputerSpeed = 800;
  if (s.ShuffleTimes < 0) s.ShuffleTimes = 1000;
  if (s.FaceDownGap < 0.0f || s.FaceDownGap > 1.0f) s.FaceDownGap = 1.0f / 24.0f;
  if (s.FaceUpGap < 0.0f || s.FaceUpGap > 1.0f) s.FaceUpGap = 1.0f / 6.0f;
}

}  // namespace

void LoadSettings(SettingsStore& store, Settings& settings) {
  ReadStoredValues(store, settings);
  ApplyRangeChecks(settings);
}

WindowPreferences LoadWindowPreferences(SettingsStore& store) {
  WindowPreferences w;
  w.Maximized = ReadFlag(store, kWindow, "Maximized", "No");
  w.Left = ReadWhole<int32_t>(store, kWindow, "Left", "-1");
  w.Top = ReadWhole<int32_t>(store, kWindow, "Top", "-1");
  w.Width = ReadWhole<int32_t>(store, kWindow, "Width", "0");
  w.Height = ReadWhole<int32_t>(store, kWindow, "Height", "0");
  w.StatusBar = ReadViewFlag(store, "StatusBar", true);
  w.ZoomCards = ReadViewFlag(store, "ZoomCards", true);
  w.SpeakGame = ReadViewFlag(store, "SpeakGame", false);
  return w;
}

uint8_t EnsureAssignableKey(int binding, uint8_t defaultKey) {
  const bool assignable =
      std::find(KeyCodeTable.begin(), KeyCodeTable.end(), binding) != KeyCodeTable.end();
  return assignable ? static_cast<uint8_t>(binding) : defaultKey;
}

std::string FlagText(bool flag) { return flag ? "Yes" : "No"; }

std::string NumberText(long value) { return std::to_string(value); }

// Fixed notation, never an exponent, with as few digits as bring back the same
// single-precision value: 0.04f gives "0.04", 1/24 gives "0.041666668".
std::string FractionText(float value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

bool WriteWindowPlacement(SettingsStore& store, bool maximized, int32_t left, int32_t top,
                          int32_t width, int32_t height) {
  return store.Apply({{},
                      {{kWindow, "Maximized", FlagText(maximized)},
                       {kWindow, "Left", NumberText(left)},
                       {kWindow, "Top", NumberText(top)},
                       {kWindow, "Width", NumberText(width)},
                       {kWindow, "Height", NumberText(height)}}});
}

std::optional<HelpWindowSize> ReadHelpWindowSize(SettingsStore& store) {
  const auto width = WholeFromText<int32_t>(store.Read(kWindow, "HelpWidth", ""));
  const auto height = WholeFromText<int32_t>(store.Read(kWindow, "HelpHeight", ""));
  if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  return HelpWindowSize{*width, *height};
}

bool WriteHelpWindowSize(SettingsStore& store, HelpWindowSize size) {
  return store.Apply({{},
                      {{kWindow, "HelpWidth", NumberText(size.width)},
                       {kWindow, "HelpHeight", NumberText(size.height)}}});
}

bool WriteViewChoices(SettingsStore& store, const WindowPreferences& preferences) {
  return store.Apply({{},
                      {{kView, "StatusBar", FlagText(preferences.StatusBar)},
                       {kView, "ZoomCards", FlagText(preferences.ZoomCards)},
                       {kView, "SpeakGame", FlagText(preferences.SpeakGame)}}});
}

}  // namespace tavik
