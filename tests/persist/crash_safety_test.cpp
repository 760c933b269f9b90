// A program killed in the middle of a save leaves the settings file whole:
// every other section as it was and the slot holding the old game or the
// new one, never a mix of the two.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <random>
#include <string>

#include "persist/saved_game.h"
#include "persist/settings_store.h"

namespace tavik {
namespace {

constexpr int kSlot = 3;

// What the other sections hold; none of it may change.
const StoredValue kOthers[] = {
    {"Settings", "Controls", "5"},      {"Settings", "Speed", "800"},
    {"HallOfFame", "Name1", "Ann"},     {"HallOfFame", "Rounds1", "4"},
    {"SaveGame1", "Name", "Untouched"}, {"Window", "Width", "10500"},
};

TEST(CrashSafetyTest, KilledSaveLeavesTheOldGameOrTheNewOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("Spit.ini").toStdString();
  {
    auto store = OpenSettingsFile(path);
    ASSERT_TRUE(store->Apply({{}, {std::begin(kOthers), std::end(kOthers)}}));
  }
  std::mt19937 random(20261216);
  std::uniform_int_distribution<int> pause(0, 15);
  std::string cardsA;
  std::string cardsB;
  int killedWhileSaving = 0;
  for (int run = 0; run < 60; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    QProcess child;
    child.start(SAVE_LOOP_PATH, {QString::fromStdString(path), QString::number(kSlot)});
    ASSERT_TRUE(child.waitForStarted());
    // Half of the kills come as soon as it runs, the rest once it saves.
    if (run % 2 == 1) {
      ASSERT_TRUE(child.waitForReadyRead(10000));
    }
    QThread::msleep(static_cast<unsigned long>(pause(random)));
    child.kill();  // SIGKILL
    ASSERT_TRUE(child.waitForFinished());
    // The child does nothing but save once its first save is stored.
    if (child.readAllStandardOutput().contains("saved")) ++killedWhileSaving;

    auto store = OpenSettingsFile(path);
    for (const StoredValue& value : kOthers)
      EXPECT_EQ(store->Read(value.section, value.name, "(gone)"), value.text) << value.name;
    SavedGameSlot slot;
    const SlotCheck check = ReadSavedGame(*store, kSlot, slot);
    if (check == SlotCheck::Round && store->Read(SavedGameSection(kSlot), "Name", "") == "") {
      continue;  // killed before its first save was stored
    }
    ASSERT_EQ(check, SlotCheck::Valid);
    ASSERT_TRUE(slot.Name == "Game A" || slot.Name == "Game B") << slot.Name;
    std::string cards;
    for (int16_t code : slot.PreviewCards) cards += std::to_string(code) + ",";
    // Each name always comes with the same cards.
    std::string& seen = slot.Name == "Game A" ? cardsA : cardsB;
    if (seen.empty()) seen = cards;
    EXPECT_EQ(cards, seen) << slot.Name;
  }
  EXPECT_GE(killedWhileSaving, 30);
  EXPECT_FALSE(cardsA.empty());
  EXPECT_FALSE(cardsB.empty());
  EXPECT_NE(cardsA, cardsB);
}

}  // namespace
}  // namespace tavik
