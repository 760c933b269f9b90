#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "persist/key_tables.h"
#include "persist/settings_io.h"
#include "tests/persist/memory_store.h"

namespace tavik {
namespace {

Settings Load(MemoryStore& store) {
  Settings settings;
  LoadSettings(store, settings);
  return settings;
}

// What the program reads at start-up: the game's settings, then the main
// window's preferences.
struct Loaded {
  Settings game;
  WindowPreferences window;
};

Loaded LoadAll(MemoryStore& store) {
  Loaded loaded;
  LoadSettings(store, loaded.game);
  loaded.window = LoadWindowPreferences(store);
  return loaded;
}

TEST(LoadSettings, EmptyStoreGivesTheDefaults) {
  MemoryStore store;
  const Settings s = Load(store);
  EXPECT_EQ(s.DeckBack, 0);
  EXPECT_EQ(s.ControlMode, 0);
  EXPECT_EQ(s.PlayerCursor[0], 0);
  EXPECT_EQ(s.PlayerCursor[1], 1);
  EXPECT_FALSE(s.SavePrompts);
  EXPECT_EQ(s.ComputerSpeed, 800);
  EXPECT_FALSE(s.MatchSpeed);
  EXPECT_TRUE(s.SpitDelay);
  EXPECT_EQ(s.ShuffleTimes, 1000);
  EXPECT_EQ(s.FaceDownGap, 1.0f / 24.0f);
  EXPECT_EQ(s.FaceUpGap, 1.0f / 6.0f);
  EXPECT_EQ(s.KeyBindings, DefaultKeyBindings);
  const WindowPreferences w = LoadWindowPreferences(store);
  EXPECT_FALSE(w.Maximized);
  EXPECT_EQ(w.Left, -1);
  EXPECT_EQ(w.Top, -1);
  EXPECT_EQ(w.Width, 0);
  EXPECT_EQ(w.Height, 0);
  EXPECT_TRUE(w.StatusBar);
  EXPECT_TRUE(w.ZoomCards);
  EXPECT_FALSE(w.SpeakGame);
}

TEST(LoadSettings, ReadsEveryValueOnceWithItsDefaultTextAndChangesNothing) {
  using Read = std::tuple<std::string, std::string, std::string>;
  std::vector<Read> expected = {
      {"Settings", "Deck", "-1"},         {"Settings", "Controls", "-1"},
      {"Settings", "Cursor1", "-1"},      {"Settings", "Cursor2", "-1"},
      {"Settings", "SavePrompts", "No"},  {"Settings", "Speed", "-1"},
      {"Settings", "MatchSpeed", "No"},   {"Settings", "FaceDownGap", "-1"},
      {"Settings", "FaceUpGap", "-1"},    {"Settings", "SpitDelay", "Yes"},
      {"Settings", "ShuffleTimes", "-1"},
  };
  const char* names[] = {"Left", "Right", "Up",   "Down", "Select", "Draw", "Row1",
                         "Row2", "Row3",  "Row4", "Row5", "Play1",  "Play2"};
  for (const char* section : {"Player1Keys", "Player2Keys"})
    for (const char* name : names) expected.emplace_back(section, name, "0");
  const std::vector<Read> window = {
      {"Window", "Maximized", "No"}, {"Window", "Left", "-1"},    {"Window", "Top", "-1"},
      {"Window", "Width", "0"},      {"Window", "Height", "0"},   {"View", "StatusBar", "Yes"},
      {"View", "ZoomCards", "Yes"},  {"View", "SpeakGame", "No"},
  };
  expected.insert(expected.end(), window.begin(), window.end());

  MemoryStore store;
  LoadAll(store);
  EXPECT_EQ(store.reads, expected);
  EXPECT_TRUE(store.writes.empty());
  EXPECT_TRUE(store.deletedSections.empty());
}

// One stored value (or its absence) and what one setting becomes.
struct EdgeCase {
  const char* section;
  const char* name;
  std::optional<std::string> text;  // nullopt: the value is missing
  double (*setting)(const Loaded&);
  double expected;
};

double Deck(const Loaded& l) { return l.game.DeckBack; }
double Controls(const Loaded& l) { return l.game.ControlMode; }
double Cursor1(const Loaded& l) { return l.game.PlayerCursor[0]; }
double Cursor2(const Loaded& l) { return l.game.PlayerCursor[1]; }
double SavePrompts(const Loaded& l) { return l.game.SavePrompts; }
double SpitDelay(const Loaded& l) { return l.game.SpitDelay; }
double Speed(const Loaded& l) { return l.game.ComputerSpeed; }
double MatchSpeed(const Loaded& l) { return l.game.MatchSpeed; }
double Shuffles(const Loaded& l) { return l.game.ShuffleTimes; }
double DownGap(const Loaded& l) { return l.game.FaceDownGap; }
double UpGap(const Loaded& l) { return l.game.FaceUpGap; }
double Maximized(const Loaded& l) { return l.window.Maximized; }
double Left(const Loaded& l) { return l.window.Left; }
double Top(const Loaded& l) { return l.window.Top; }
double Width(const Loaded& l) { return l.window.Width; }
double StatusBar(const Loaded& l) { return l.window.StatusBar; }
double ZoomCards(const Loaded& l) { return l.window.ZoomCards; }
double SpeakGame(const Loaded& l) { return l.window.SpeakGame; }
double P1Row3(const Loaded& l) { return l.game.KeyBindings[0][kRow3]; }
double P1Select(const Loaded& l) { return l.game.KeyBindings[0][kSelect]; }
double P2Left(const Loaded& l) { return l.game.KeyBindings[1][kLeft]; }
double P2Play2(const Loaded& l) { return l.game.KeyBindings[1][kPlay2]; }

const double kDownGapDefault = 1.0f / 24.0f;
const double kUpGapDefault = 1.0f / 6.0f;

TEST(LoadSettings, RepairsDamagedAndHandEditedValues) {
  const EdgeCase cases[] = {
      {"Settings", "Deck", "12", Deck, 11},
      {"Settings", "Deck", "13", Deck, 0},
      {"Settings", "Deck", "0", Deck, 0},
      {"Settings", "Deck", "1", Deck, 0},
      {"Settings", "Deck", "abc", Deck, 0},
      {"Settings", "Deck", " 7 ", Deck, 6},
      {"Settings", "Deck", "6.6", Deck, 6},
      {"Settings", "Deck", "-32768", Deck, 0},
      {"Settings", "Controls", "7", Controls, 0},
      {"Settings", "Controls", "-1", Controls, 0},
      {"Settings", "Controls", "6", Controls, 6},
      {"Settings", "Cursor2", "6", Cursor2, 5},
      {"Settings", "Cursor2", "7", Cursor2, 1},
      {"Settings", "Cursor2", "0", Cursor2, 1},
      {"Settings", "Cursor2", "x", Cursor2, 0},
      {"Settings", "Cursor1", "0", Cursor1, 0},
      {"Settings", "Cursor1", "4", Cursor1, 3},
      {"Settings", "SpitDelay", "yes", SpitDelay, 1},
      {"Settings", "SpitDelay", "", SpitDelay, 0},
      {"Settings", "SpitDelay", std::nullopt, SpitDelay, 1},
      {"Settings", "SpitDelay", "No", SpitDelay, 0},
      {"Settings", "SavePrompts", std::nullopt, SavePrompts, 0},
      {"Settings", "SavePrompts", "Y", SavePrompts, 1},
      {"Settings", "Speed", "999", Speed, 999},
      {"Settings", "Speed", "1000", Speed, 800},
      {"Settings", "Speed", "0", Speed, 0},
      {"Settings", "Speed", "abc", Speed, 0},
      {"Settings", "Speed", "12abc", Speed, 0},
      {"Settings", "Speed", "70000", Speed, 0},  // beyond 16 bits: does not convert
      {"Settings", "Speed", "-1", Speed, 800},
      {"Settings", "MatchSpeed", "Yes", MatchSpeed, 1},
      {"Settings", "MatchSpeed", "2", MatchSpeed, 0},
      {"Settings", "ShuffleTimes", "5000", Shuffles, 5000},
      {"Settings", "ShuffleTimes", "-3", Shuffles, 1000},
      {"Settings", "ShuffleTimes", "x", Shuffles, 0},
      {"Settings", "ShuffleTimes", "32768", Shuffles, 0},
      {"Settings", "FaceUpGap", "1", UpGap, 1.0},
      {"Settings", "FaceUpGap", "1.0001", UpGap, kUpGapDefault},
      {"Settings", "FaceUpGap", "0.04", UpGap, 0.04f},
      {"Settings", "FaceUpGap", "-0.01", UpGap, kUpGapDefault},
      {"Settings", "FaceUpGap", "1e-2", UpGap, 0},
      {"Settings", "FaceDownGap", "0", DownGap, 0},
      {"Settings", "FaceDownGap", "2", DownGap, kDownGapDefault},
      {"Settings", "FaceDownGap", "0,5", DownGap, 0},
      // A double, but too large for the single-precision setting.
      {"Settings", "FaceDownGap", "1" + std::string(39, '0'), DownGap, 0},
      {"Window", "Maximized", "yes", Maximized, 1},
      {"Window", "Maximized", "Nope", Maximized, 0},
      {"Window", "Left", "-5", Left, -5},
      {"Window", "Left", "2147483648", Left, 0},
      {"Window", "Top", std::nullopt, Top, -1},
      {"Window", "Width", "123456", Width, 123456},
      // The View choices keep their defaults unless the text is a yes or a no.
      {"View", "StatusBar", "No", StatusBar, 0},
      {"View", "StatusBar", "no", StatusBar, 0},
      {"View", "StatusBar", "", StatusBar, 1},
      {"View", "StatusBar", "0", StatusBar, 1},
      {"View", "StatusBar", "junk", StatusBar, 1},
      // Zoomed cards are a new player's default; a player who switched them
      // off keeps them off.
      {"View", "ZoomCards", "Yes", ZoomCards, 1},
      {"View", "ZoomCards", "y", ZoomCards, 1},
      {"View", "ZoomCards", "No", ZoomCards, 0},
      {"View", "ZoomCards", "n", ZoomCards, 0},
      {"View", "ZoomCards", "1", ZoomCards, 1},
      {"View", "ZoomCards", "junk", ZoomCards, 1},
      {"View", "ZoomCards", std::nullopt, ZoomCards, 1},
      {"View", "SpeakGame", "Yes", SpeakGame, 1},
      {"View", "SpeakGame", "1", SpeakGame, 0},
      {"Player2Keys", "Left", "65", P2Left, 65},
      {"Player2Keys", "Left", "7", P2Left, 37},
      {"Player2Keys", "Left", "300", P2Left, 37},
      {"Player2Keys", "Left", "-1", P2Left, 37},
      {"Player2Keys", "Left", "", P2Left, 37},
      {"Player2Keys", "Play2", "12", P2Play2, 188},
      {"Player1Keys", "Row3", "0", P1Row3, 51},
      {"Player1Keys", "Select", "222", P1Select, 222},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.name + "=" + c.text.value_or("<missing>"));
    MemoryStore store;
    if (c.text) store.values[{c.section, c.name}] = *c.text;
    EXPECT_EQ(c.setting(LoadAll(store)), c.expected);
  }
}

TEST(LoadSettings, KeepsDuplicateKeys) {
  MemoryStore store;
  store.values[{"Player1Keys", "Left"}] = "65";
  store.values[{"Player1Keys", "Right"}] = "65";
  store.values[{"Player2Keys", "Select"}] = "65";
  const Settings s = Load(store);
  EXPECT_EQ(s.KeyBindings[0][kLeft], 65);
  EXPECT_EQ(s.KeyBindings[0][kRight], 65);
  EXPECT_EQ(s.KeyBindings[1][kSelect], 65);
}

// A value that does not convert gives 0, whatever the setting held before,
// and only then do the range checks apply.
TEST(LoadSettings, EveryValueDamagedGivesZeroBeforeTheChecks) {
  MemoryStore store;
  for (const char* name : {"Deck", "Controls", "Cursor1", "Cursor2", "SavePrompts", "Speed",
                           "SpitDelay", "ShuffleTimes", "FaceDownGap", "FaceUpGap"})
    store.values[{"Settings", name}] = "junk";
  for (const char* name : {"Maximized", "Left", "Top", "Width", "Height"})
    store.values[{"Window", name}] = "junk";
  for (const char* section : {"Player1Keys", "Player2Keys"})
    for (const char* name : KeyActionNames) store.values[{section, name}] = "junk";

  Settings s;
  s.DeckBack = 5;
  s.ComputerSpeed = 500;
  s.ShuffleTimes = 7;
  s.FaceUpGap = 0.5f;
  s.PlayerCursor = {3, 3};
  s.SpitDelay = true;
  LoadSettings(store, s);

  EXPECT_EQ(s.DeckBack, 0);
  EXPECT_EQ(s.ControlMode, 0);
  EXPECT_EQ(s.PlayerCursor[0], 0);
  EXPECT_EQ(s.PlayerCursor[1], 0);
  EXPECT_FALSE(s.SavePrompts);
  EXPECT_EQ(s.ComputerSpeed, 0);
  EXPECT_FALSE(s.SpitDelay);
  EXPECT_EQ(s.ShuffleTimes, 0);
  EXPECT_EQ(s.FaceDownGap, 0.0f);
  EXPECT_EQ(s.FaceUpGap, 0.0f);
  EXPECT_EQ(s.KeyBindings, DefaultKeyBindings);
  const WindowPreferences w = LoadWindowPreferences(store);
  EXPECT_FALSE(w.Maximized);
  EXPECT_EQ(w.Left, 0);
  EXPECT_EQ(w.Top, 0);
  EXPECT_EQ(w.Width, 0);
  EXPECT_EQ(w.Height, 0);
}

}  // namespace
}  // namespace tavik
