// The hall of fame: what loads from whatever the store holds, where a win
// ranks, how the places below it move, and how the table reaches the disk.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

#include "persist/hall_of_fame.h"
#include "persist/settings_store.h"
#include "tests/persist/memory_store.h"

namespace tavik {
namespace {

using Stored = std::map<std::string, std::string>;  // name -> text in "HallOfFame"

// The table with the given first places; the rest are empty.
HallOfFameTable Table(std::vector<FameEntry> places) {
  HallOfFameTable table;
  for (size_t i = 0; i < places.size(); ++i) table[i] = places[i];
  return table;
}

HallOfFameTable LoadFrom(const Stored& stored) {
  MemoryStore store;
  for (const auto& [name, text] : stored) store.values[{"HallOfFame", name}] = text;
  return LoadHallOfFame(store);
}

// Every key of a cleared table as it is written: empty names, "0" and "0".
Stored ClearedKeys() {
  Stored stored;
  for (int n = 1; n <= 10; ++n) {
    const std::string place = std::to_string(n);
    stored["Name" + place] = "";
    stored["Speed" + place] = "0";
    stored["Rounds" + place] = "0";
  }
  return stored;
}

struct LoadCase {
  const char* what;
  Stored stored;
  HallOfFameTable expected;
};

TEST(LoadHallOfFame, StopsAtTheFirstBadPlace) {
  // clang-format off
  const LoadCase cases[] = {
      {"no section at all", {}, Table({})},
      {"a cleared table: rounds 0 on place 1", ClearedKeys(), Table({{"", 0, 0}})},
      {"speed 1000 on place 3 ends the table there, even with places after it",
       {{"Name1", "Ann"}, {"Speed1", "900"}, {"Rounds1", "7"},
        {"Name2", "Bob"}, {"Speed2", "800"}, {"Rounds2", "3"},
        {"Name3", "Cy"}, {"Speed3", "1000"}, {"Rounds3", "2"},
        {"Name4", "Di"}, {"Speed4", "700"}, {"Rounds4", "2"}},
       Table({{"Ann", 900, 7}, {"Bob", 800, 3}, {"", 1000, 0}})},
      {"a negative speed on place 1",
       {{"Name1", "Ann"}, {"Speed1", "-1"}, {"Rounds1", "7"}},
       Table({{"", -1, 0}})},
      {"rounds 0 on place 2 keeps the speed read for it",
       {{"Name1", "Ann"}, {"Speed1", "999"}, {"Rounds1", "32767"},
        {"Name2", "Bob"}, {"Speed2", "500"}, {"Rounds2", "0"},
        {"Name3", "Cy"}, {"Speed3", "400"}, {"Rounds3", "2"}},
       Table({{"Ann", 999, 32767}, {"", 500, 0}})},
      {"missing rounds count as 0",
       {{"Name1", "Ann"}, {"Speed1", "600"}},
       Table({{"", 600, 0}})},
      {"an empty name with good numbers is an empty place, and loading goes on",
       {{"Name1", "Ann"}, {"Speed1", "900"}, {"Rounds1", "7"},
        {"Name2", ""}, {"Speed2", "800"}, {"Rounds2", "4"},
        {"Name3", "Cy"}, {"Speed3", "700"}, {"Rounds3", "2"}},
       Table({{"Ann", 900, 7}, {"", 800, 4}, {"Cy", 700, 2}})},
      {"a speed that is no number, or beyond 16 bits, counts as 0",
       {{"Name1", "Ann"}, {"Speed1", "fast"}, {"Rounds1", "3"},
        {"Name2", "Bob"}, {"Speed2", "40000"}, {"Rounds2", "5"},
        {"Name3", "Cy"}, {"Speed3", "12abc"}, {"Rounds3", "70000"}},
       Table({{"Ann", 0, 3}, {"Bob", 0, 5}, {"", 0, 0}})},
      {"names are kept as typed, blanks and all",
       {{"Name1", "  Mr  X "}, {"Speed1", " 850 "}, {"Rounds1", "4"}},
       Table({{"  Mr  X ", 850, 4}})},
  };
  // clang-format on
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LoadFrom(c.stored), c.expected);
  }
}

TEST(LoadHallOfFame, ReadsAllTenPlacesByTheirNumbers) {
  Stored stored;
  HallOfFameTable expected;
  for (int n = 1; n <= 10; ++n) {
    const std::string place = std::to_string(n);
    stored["Name" + place] = "P" + place;
    stored["Speed" + place] = std::to_string(1000 - 10 * n);
    stored["Rounds" + place] = std::to_string(n);
    expected[n - 1] = {"P" + place, static_cast<int16_t>(1000 - 10 * n), static_cast<int16_t>(n)};
  }
  stored["Name11"] = "never read";
  EXPECT_EQ(LoadFrom(stored), expected);
  EXPECT_EQ(LoadFrom(stored)[9], (FameEntry{"P10", 900, 10}));
}

// Ten places, speeds 900 down to 810, each in 5 rounds.
HallOfFameTable FullTable() {
  HallOfFameTable table;
  for (int i = 0; i < 10; ++i)
    table[i] = {"P" + std::to_string(i + 1), static_cast<int16_t>(900 - 10 * i), 5};
  return table;
}

struct RankCase {
  const char* what;
  HallOfFameTable table;
  int speed;
  int rounds;
  std::optional<int> place;  // index, none: no place
};

TEST(FamePlace, RanksBySpeedThenByFewerRounds) {
  const HallOfFameTable fours = Table({{"A", 900, 7}, {"B", 800, 3}, {"C", 800, 4}, {"D", 800, 6}});
  const RankCase cases[] = {
      {"an empty table", Table({}), 0, 30, 0},
      {"same speed, fewer rounds than the third", fours, 800, 4, 3},
      {"faster than everybody", fours, 901, 99, 0},
      {"slower than all four goes after them", fours, 799, 1, 4},
      {"same speed and rounds ranks below", fours, 800, 6, 4},
      {"full, slower than place 10", FullTable(), 809, 1, std::nullopt},
      {"full, place 10's speed with as many rounds", FullTable(), 810, 5, std::nullopt},
      {"full, place 10's speed with more rounds", FullTable(), 810, 6, std::nullopt},
      {"full, place 10's speed with fewer rounds", FullTable(), 810, 4, 9},
      {"an empty place 2 between filled places",
       Table({{"A", 900, 7}, {"", 800, 4}, {"C", 700, 2}}), 600, 9, 1},
  };
  for (const RankCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FamePlace(c.table, c.speed, c.rounds), c.place);
  }
}

TEST(EnterFame, MovesTheFilledPlacesDownAndDropsTheTenth) {
  HallOfFameTable table = Table({{"A", 900, 7}, {"B", 800, 3}, {"C", 800, 4}, {"D", 800, 6}});
  EnterFame(table, 3, {"New", 800, 4});
  EXPECT_EQ(table,
            Table({{"A", 900, 7}, {"B", 800, 3}, {"C", 800, 4}, {"New", 800, 4}, {"D", 800, 6}}));

  HallOfFameTable full = FullTable();
  EnterFame(full, 0, {"Top", 999, 1});
  EXPECT_EQ(full[0], (FameEntry{"Top", 999, 1}));
  EXPECT_EQ(full[1], (FameEntry{"P1", 900, 5}));
  EXPECT_EQ(full[9], (FameEntry{"P9", 820, 5}));  // P10 is gone

  // An empty place is filled where it is: the places after it stay put.
  HallOfFameTable holed = Table({{"A", 900, 7}, {"", 800, 4}, {"C", 700, 2}});
  EnterFame(holed, 1, {"New", 600, 9});
  EXPECT_EQ(holed, Table({{"A", 900, 7}, {"New", 600, 9}, {"C", 700, 2}}));
}

TEST(SaveHallOfFame, WritesThirtyValuesInOrderAsOneChange) {
  MemoryStore store;
  ASSERT_TRUE(SaveHallOfFame(store, Table({{"Ann", 900, 7}, {"", 800, 4}})));
  ASSERT_EQ(store.changes.size(), 1u);
  const std::vector<StoredValue>& values = store.changes[0].values;
  ASSERT_EQ(values.size(), 30u);
  EXPECT_TRUE(store.changes[0].removedSections.empty());
  // clang-format off
  const std::vector<std::vector<std::string>> expectedStart = {
      {"Name1", "Ann"}, {"Speed1", "900"}, {"Rounds1", "7"},
      {"Name2", ""},    {"Speed2", "800"}, {"Rounds2", "4"},
      {"Name3", ""},    {"Speed3", "0"},   {"Rounds3", "0"}};
  // clang-format on
  for (size_t i = 0; i < expectedStart.size(); ++i) {
    EXPECT_EQ(values[i].section, "HallOfFame");
    EXPECT_EQ(values[i].name, expectedStart[i][0]);
    EXPECT_EQ(values[i].text, expectedStart[i][1]);
  }
  EXPECT_EQ(values[27].name, "Name10");
  EXPECT_EQ(values[28].name, "Speed10");
  EXPECT_EQ(values[29].name, "Rounds10");
}

class HallOfFameFile : public ::testing::Test {
 protected:
  std::string Path() const { return dir_.filePath("config/Spit.ini").toStdString(); }
  void SetUp() override { ASSERT_TRUE(QDir(dir_.path()).mkdir("config")); }
  QTemporaryDir dir_;
};

TEST_F(HallOfFameFile, ATableSavedLoadsTheSameAfterARestart) {
  const HallOfFameTable tables[] = {
      FullTable(),
      Table(
          {{"Ann = \"the\" [best]; #1", 999, 1}, {"Ölaf, Bob", 0, 32767}, {"", 5, 6}, {"C", 4, 2}}),
  };
  for (const HallOfFameTable& table : tables) {
    ASSERT_TRUE(SaveHallOfFame(*OpenSettingsFile(Path()), table));
    EXPECT_EQ(LoadHallOfFame(*OpenSettingsFile(Path())), table);
  }
  // Cleared, it comes back empty.
  ASSERT_TRUE(SaveHallOfFame(*OpenSettingsFile(Path()), HallOfFameTable{}));
  EXPECT_EQ(LoadHallOfFame(*OpenSettingsFile(Path())), HallOfFameTable{});
}

// A folder taken by a plain file cannot be written, even by the superuser.
TEST_F(HallOfFameFile, AFailedSaveIsReportedAndKeepsTheStoredTable) {
  const HallOfFameTable before = Table({{"Ann", 900, 7}});
  auto store = OpenSettingsFile(Path());
  ASSERT_TRUE(SaveHallOfFame(*store, before));
  ASSERT_TRUE(QDir(dir_.path()).rename("config", "config.away"));
  QFile blocker(dir_.filePath("config"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));

  EXPECT_FALSE(SaveHallOfFame(*store, Table({{"Bob", 999, 1}, {"Ann", 900, 7}})));
  EXPECT_EQ(LoadHallOfFame(*store), before);

  ASSERT_TRUE(QFile::remove(dir_.filePath("config")));
  ASSERT_TRUE(QDir(dir_.path()).rename("config.away", "config"));
  EXPECT_EQ(LoadHallOfFame(*OpenSettingsFile(Path())), before);
}

}  // namespace
}  // namespace tavik
