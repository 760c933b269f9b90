// Saved games: the slot's stored text, the checks that keep a damaged slot
// from being loaded, and a game that comes back whole after a restart.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>
#include <string>

#include "persist/saved_game.h"
#include "persist/settings_store.h"
#include "tests/engine/game_fixture.h"
#include "tests/persist/memory_store.h"

namespace tavik {
namespace {

using testing::Card;

// A game in its third round: eleven cards out on the table, the other 41 in
// player 1's draw pile in code order.
class SavedGameTest : public testing::GameTest {
 protected:
  void SetUp() override {
    Arrange({{1, {Card(1)}},
             {3, {Card(5, 0), Card(5, 1)}},
             {4, {Card(9)}},
             {5, {Card(2)}},
             {12, {Card(13, 3), Card(12, 3)}},
             {13, {Card(11)}},
             {22, {Card(7)}},
             {23, {Card(8), Card(6, 1)}}},
            0);
    game.RoundCount = 3;
    game.RoundStarted = true;
    game.HallOfFameEligible = true;
    game.settings.ControlMode = 5;  // Keyboard/Computer
    game.settings.ComputerSpeed = 800;
  }

  std::string Stored(const char* name) { return store.values[{"SaveGame4", name}]; }

  void Write() {
    ASSERT_TRUE(WriteSavedGame(store, game, 4, "Lunch break", "Ann", "Computer", "16/12/2026"));
  }

  MemoryStore store;
};

constexpr char kPiles[] = "004142424445464646464646464849494949494949494950";
constexpr char kCardsTail[] = "0016173204514740242821";

TEST_F(SavedGameTest, SlotIsWrittenInOneChangeInItsStoredOrder) {
  store.values[{"SaveGame4", "Leftover"}] = "from a hand edit";
  store.values[{"SaveGame5", "Name"}] = "next door";
  Write();

  ASSERT_EQ(store.changes.size(), 1u);
  const StoreChange& change = store.changes.front();
  EXPECT_EQ(change.removedSections, (std::vector<std::string>{"SaveGame4"}));
  const char* const order[] = {"Name",  "Player1", "Player2",      "Date",     "Cards",
                               "Piles", "Round",   "RoundStarted", "Computer", "HallOfFame"};
  ASSERT_EQ(change.values.size(), std::size(order));
  for (size_t i = 0; i < std::size(order); ++i) {
    EXPECT_EQ(change.values[i].section, "SaveGame4");
    EXPECT_EQ(change.values[i].name, order[i]);
  }
  EXPECT_EQ(store.values.count({"SaveGame4", "Leftover"}), 0u);
  EXPECT_EQ((store.values[{"SaveGame5", "Name"}]), "next door");

  EXPECT_EQ(Stored("Name"), "Lunch break");
  EXPECT_EQ(Stored("Player1"), "Ann");
  EXPECT_EQ(Stored("Player2"), "Computer");
  EXPECT_EQ(Stored("Date"), "16/12/2026");
  EXPECT_EQ(Stored("Piles"), kPiles);
  EXPECT_EQ(Stored("Cards").size(), 104u);
  EXPECT_EQ(Stored("Cards").substr(0, 14), "01020305060708");
  EXPECT_EQ(Stored("Cards").substr(82), kCardsTail);
  EXPECT_EQ(Stored("Round"), "3");
  EXPECT_EQ(Stored("RoundStarted"), "Yes");
  EXPECT_EQ(Stored("Computer"), "1800");
  EXPECT_EQ(Stored("HallOfFame"), "Yes");
  EXPECT_EQ(game.GameName, "Lunch break");
  EXPECT_EQ(game.Player1Name, "Ann");
  EXPECT_EQ(game.Player2Name, "Computer");
}

TEST_F(SavedGameTest, ComputerIsItsPlayerAndThreeDigitsOfSpeed) {
  const struct {
    int mode;
    int speed;
    const char* stored;
  } cases[] = {{5, 800, "1800"}, {3, 999, "1999"}, {6, 7, "0007"},
               {4, 0, "0000"},   {1, 50, "2050"},  {2, 800, "2800"}};
  for (const auto& c : cases) {
    game.settings.ControlMode = static_cast<int16_t>(c.mode);
    game.settings.ComputerSpeed = static_cast<int16_t>(c.speed);
    Write();
    EXPECT_EQ(Stored("Computer"), c.stored) << "mode " << c.mode << " speed " << c.speed;
  }
}

TEST_F(SavedGameTest, WrittenSlotReadsBackAsTheGame) {
  Write();
  SavedGameSlot slot;
  ASSERT_EQ(ReadSavedGame(store, 4, slot), SlotCheck::Valid);
  EXPECT_EQ(slot.Name, "Lunch break");
  EXPECT_EQ(slot.Player1, "Ann");
  EXPECT_EQ(slot.Player2, "Computer");
  EXPECT_EQ(slot.Date, "16/12/2026");
  EXPECT_EQ(slot.PreviewCards, game.CardOrder());
  for (int p = 0; p <= kPlayPile2; ++p)
    EXPECT_EQ(slot.PreviewPileStart[p], game.PileStart()[p]) << p;
  EXPECT_EQ(slot.PreviewPileStart[24], 52);
  EXPECT_EQ(slot.SlotRound, 3);
  EXPECT_TRUE(slot.SlotRoundStarted);
  EXPECT_EQ(slot.SlotComputer, 1);
  EXPECT_EQ(slot.SlotSpeed, 800);
  EXPECT_TRUE(slot.SlotHallOfFame);
}

TEST_F(SavedGameTest, JustDealtGameReadsBackValid) {
  game.settings.ShuffleTimes = 0;
  game.StartNewGame();
  ASSERT_EQ(game.PileCount(kPlayPile1, kPlayPile2), 0);
  Write();
  EXPECT_EQ(Stored("Round"), "0");
  EXPECT_EQ(Stored("RoundStarted"), "No");
  SavedGameSlot slot;
  EXPECT_EQ(ReadSavedGame(store, 4, slot), SlotCheck::Valid);
  EXPECT_EQ(slot.PreviewCards, game.CardOrder());
}

TEST_F(SavedGameTest, MissingFlagsReadAsNo) {
  Write();
  store.values.erase({"SaveGame4", "RoundStarted"});
  store.values.erase({"SaveGame4", "HallOfFame"});
  SavedGameSlot slot;
  ASSERT_EQ(ReadSavedGame(store, 4, slot), SlotCheck::Valid);
  EXPECT_FALSE(slot.SlotRoundStarted);
  EXPECT_FALSE(slot.SlotHallOfFame);
}

// Exchanges two card codes in a stored "Cards" text.
std::string SwapCodes(std::string cards, const char* a, const char* b) {
  for (size_t i = 0; i < cards.size(); i += 2) {
    const std::string group = cards.substr(i, 2);
    if (group == a) cards.replace(i, 2, b);
    if (group == b) cards.replace(i, 2, a);
  }
  return cards;
}

std::string Repeat(const char* group, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += group;
  return text;
}

TEST_F(SavedGameTest, DamagedSlotIsNotValidAtTheFirstCheckItBreaks) {
  Write();
  const std::string cards = Stored("Cards");
  const std::string piles = kPiles;
  const std::string gone = "\x01(missing)";
  const struct {
    const char* key;
    std::string text;
    SlotCheck check;
  } cases[] = {
      {"Round", gone, SlotCheck::Round},
      {"Round", "x", SlotCheck::Round},
      {"Round", "3.5", SlotCheck::Round},
      {"Round", "40000", SlotCheck::Round},
      {"Round", "-1", SlotCheck::NegativeRound},
      {"Computer", "180", SlotCheck::ComputerLength},
      {"Computer", "18000", SlotCheck::ComputerLength},
      {"Computer", gone, SlotCheck::ComputerLength},
      {"Computer", "3800", SlotCheck::ComputerPlayer},
      {"Computer", "-800", SlotCheck::ComputerPlayer},
      {"Computer", "18x0", SlotCheck::ComputerSpeed},
      {"Computer", "1-80", SlotCheck::ComputerSpeed},
      {"Computer", "1 80", SlotCheck::ComputerSpeed},
      {"Cards", cards.substr(2), SlotCheck::Cards},
      {"Cards", cards + "00", SlotCheck::Cards},
      {"Cards", "00" + cards.substr(2), SlotCheck::Cards},  // code 00 twice
      {"Cards", "52" + cards.substr(2), SlotCheck::Cards},  // no such card
      {"Cards", "x5" + cards.substr(2), SlotCheck::Cards},
      {"Cards", " 1" + cards.substr(2), SlotCheck::Cards},
      {"Piles", piles.substr(1), SlotCheck::Piles},             // 47 characters
      {"Piles", "004140" + piles.substr(6), SlotCheck::Piles},  // 41 then 40: goes down
      {"Piles", piles.substr(0, 46) + "53", SlotCheck::Piles},
      {"Piles", "00+1" + piles.substr(4), SlotCheck::Piles},
      {"Piles", gone, SlotCheck::Piles},
      // Player 1's first face-down pile holding five cards.
      {"Piles", "003737" + piles.substr(6), SlotCheck::RowSize},
      // A five and a six together on player 1's first face-up pile.
      {"Cards", SwapCodes(cards, "17", "20"), SlotCheck::RowSize},
      // All twenty row piles empty.
      {"Piles", "0041" + Repeat("49", 20) + "4950", SlotCheck::NoRowCards},
      // Player 1's play pile empty beside a full one while he still can draw.
      {"Piles", piles.substr(0, 46) + "49", SlotCheck::PlayPiles},
      // One card left in the deck pile.
      {"Piles", "01" + piles.substr(2), SlotCheck::DeckPile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = \"" + c.text + "\"");
    MemoryStore damaged = store;
    if (c.text == gone) {
      damaged.values.erase({"SaveGame4", c.key});
    } else {
      damaged.values[{"SaveGame4", c.key}] = c.text;
    }
    SavedGameSlot slot;
    slot.Name = "untouched";
    EXPECT_EQ(ReadSavedGame(damaged, 4, slot), c.check);
    EXPECT_EQ(slot.Name, "untouched");
  }
}

TEST_F(SavedGameTest, SlotNeverWrittenIsNotValid) {
  Write();
  SavedGameSlot slot;
  for (int empty : {1, 10}) EXPECT_EQ(ReadSavedGame(store, empty, slot), SlotCheck::Round);
}

TEST_F(SavedGameTest, FailedWriteChangesNothingAndSaysSo) {
  Write();
  const auto before = store.values;
  store.failWrites = true;
  EXPECT_FALSE(WriteSavedGame(store, game, 4, "Other", "Bob", "Cy", "17/12/2026"));
  EXPECT_EQ(store.values, before);
  EXPECT_EQ(game.GameName, "Lunch break");
  EXPECT_EQ(game.Player1Name, "Ann");
}

TEST_F(SavedGameTest, DeleteRemovesOnlyItsSlot) {
  Write();
  ASSERT_TRUE(WriteSavedGame(store, game, 5, "Other", "Bob", "Cy", "17/12/2026"));
  ASSERT_TRUE(DeleteSavedGame(store, 4));
  ASSERT_TRUE(DeleteSavedGame(store, 9));  // never written: no error
  SavedGameSlot slot;
  EXPECT_NE(ReadSavedGame(store, 4, slot), SlotCheck::Valid);
  EXPECT_EQ(ReadSavedGame(store, 5, slot), SlotCheck::Valid);
  EXPECT_EQ(slot.Name, "Other");
}

// The whole way: save, a new start of the program on the same file, load.
TEST_F(SavedGameTest, GameComesBackWholeAfterARestart) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("Spit.ini").toStdString();
  {
    auto file = OpenSettingsFile(path);
    ASSERT_TRUE(
        WriteSavedGame(*file, game, 10, "Evening, part 2", "Ann = \"A\"", "Bö", "16.12.26"));
  }
  auto file = OpenSettingsFile(path);
  SavedGameSlot slot;
  ASSERT_EQ(ReadSavedGame(*file, 10, slot), SlotCheck::Valid);

  testing::RecordingView otherView;
  testing::SequenceRandom otherRandom;
  Game restarted(otherView, otherRandom);
  restarted.settings.ControlMode = 5;
  restarted.settings.ComputerSpeed = 800;
  ASSERT_TRUE(ApplySavedGame(restarted, slot));
  EXPECT_EQ(restarted.CardOrder(), game.CardOrder());
  for (int p = kDeckPile; p <= kEndMarker; ++p)
    EXPECT_EQ(restarted.PileStart()[p], game.PileStart()[p]) << p;
  EXPECT_EQ(restarted.RoundCount, 3);
  EXPECT_TRUE(restarted.RoundStarted);
  EXPECT_TRUE(restarted.HallOfFameEligible);
  EXPECT_EQ(restarted.GameName, "Evening, part 2");
  EXPECT_EQ(restarted.Player1Name, "Ann = \"A\"");
  EXPECT_EQ(restarted.Player2Name, "Bö");
  EXPECT_TRUE(otherView.messages.empty());
}

}  // namespace
}  // namespace tavik
