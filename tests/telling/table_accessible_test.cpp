// The table as assistive technology sees it through QAccessible: its piles as
// named items for a table of game states, the focus going with the keyboard
// player's cursor, names that tell when they change, and the live text that
// announces what happens away from the cursor, each announcement with its own
// words; and nothing of it while no assistive technology listens.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include <string>
#include <vector>

#include "telling/table_accessible.h"
#include "tests/support/card_codes.h"
#include "tests/telling/narrated_table.h"

namespace tavik::testing {
namespace {

constexpr int kHearts = 2;
constexpr int kSpades = 3;
// The ring of announcements follows the piles.
bool IsAnnouncement(int index) { return index >= kTableItemCount; }

struct SeenEvent {
  QAccessible::Event type;
  int index;  // in the table's list; -1 for anything else
  std::string name;
  std::string removed, inserted;  // a replaced text's words
};

std::vector<SeenEvent>& Seen() {
  static std::vector<SeenEvent> seen;
  return seen;
}

void RecordEvent(QAccessibleEvent* event) {
  QAccessibleInterface* item = event->accessibleInterface();
  if (item == nullptr) return;
  QAccessibleInterface* parent = item->parent();
  const bool onTable = parent != nullptr && dynamic_cast<TableAccessible*>(parent) != nullptr;
  SeenEvent seen{event->type(),
                 onTable ? parent->indexOfChild(item) : -1,
                 item->text(QAccessible::Name).toStdString(),
                 {},
                 {}};
  if (event->type() == QAccessible::TextUpdated) {
    const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
    seen.removed = update->textRemoved().toStdString();
    seen.inserted = update->textInserted().toStdString();
  }
  Seen().push_back(seen);
}

// The narrated table with an assistive technology listening.
class TableAccessibleTest : public NarratedTable {
 protected:
  explicit TableAccessibleTest(int controlMode = kKeyboardAndComputer)
      : NarratedTable(controlMode) {
    RecordTableEvents(RecordEvent);
    QAccessible::setActive(true);
    Seen().clear();
  }
  ~TableAccessibleTest() override {
    QAccessible::setActive(false);
    RecordTableEvents(nullptr);
  }

  QAccessibleInterface* List() { return QAccessible::queryAccessibleInterface(&table); }
  std::vector<std::string> ItemNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kTableItemCount; ++i)
      names.push_back(List()->child(i)->text(QAccessible::Name).toStdString());
    return names;
  }
  std::vector<SeenEvent> SeenOf(QAccessible::Event type) {
    std::vector<SeenEvent> seen;
    for (const SeenEvent& e : Seen())
      if (e.type == type) seen.push_back(e);
    return seen;
  }
  // The computer has played his 7 of spades on the right pile, and what was
  // heard of it is forgotten.
  void AfterTheComputersSevenOfSpades() {
    Running({{13, {Card(7, kSpades)}}, {15, {Card(2)}}, {22, {Card(8)}}});
    session.Act({1, ActionKind::SelectRow, 0});
    session.Act({1, ActionKind::PlayOnPile, 0});
    QApplication::processEvents();
    Seen().clear();
  }
};

TEST_F(TableAccessibleTest, HoldsThePilesAndARingOfAnnouncements) {
  QAccessibleInterface* list = List();
  ASSERT_NE(list, nullptr);
  // A client area, which a screen reader takes as mere layout: coming back to
  // the table it says the pile under the cursor, not "list with 14 items".
  EXPECT_EQ(list->role(), QAccessible::Client);
  EXPECT_EQ(list->childCount(), kTableItemCount + kAnnouncementSlots);
  for (int i = 0; i < kTableItemCount; ++i) {
    QAccessibleInterface* item = list->child(i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->parent(), list);
    EXPECT_EQ(list->indexOfChild(item), i);
    // Each item lies where its pile is drawn, and is found there.
    const QRect at = item->rect();
    EXPECT_TRUE(table.rect().contains(QRect(table.mapFromGlobal(at.topLeft()), at.size()))) << i;
    EXPECT_EQ(list->childAt(at.center().x(), at.center().y()), item) << i;
  }
  for (int slot = 0; slot < kAnnouncementSlots; ++slot) {
    QAccessibleInterface* item = list->child(kTableItemCount + slot);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::Notification);
    EXPECT_EQ(item->parent(), list);
    EXPECT_TRUE(item->rect().isEmpty()) << "a flat review passes it by";
  }
}

struct TableState {
  const char* name;
  int controlMode;
  PileLayout piles;
  std::vector<std::string> names;  // in the list's order
  int selectedRow = -1;            // Player 1's
  bool player2Asks = false;
};

void PrintTo(const TableState& s, std::ostream* os) { *os << s.name; }

const TableState kStates[] = {
    {"NothingDealt",
     kKeyboardAndComputer,
     {},
     {"Computer's row 1: empty", "Computer's row 2: empty", "Computer's row 3: empty",
      "Computer's row 4: empty", "Computer's row 5: empty", "Computer's draw pile: empty",
      "Left play pile: empty", "Right play pile: empty", "Your draw pile: empty",
      "Your row 1: empty", "Your row 2: empty", "Your row 3: empty", "Your row 4: empty",
      "Your row 5: empty"}},
    {"InPlayAgainstTheComputer",
     kKeyboardAndComputer,
     {{0, {Card(1), Card(2)}},
      {1, {Card(3)}},
      {2, {Card(4)}},
      {3, {Card(7, kHearts)}},
      {7, {Card(12, kSpades)}},
      {12, {Card(5)}},
      {19, {Card(9), Card(9, kSpades)}},
      {22, {Card(10), Card(11, kHearts)}},
      {23, {Card(13, kSpades)}}},
     {"Computer's row 1: 1 face-down card", "Computer's row 2: empty", "Computer's row 3: empty",
      "Computer's row 4: 9 of spades on another nine", "Computer's row 5: empty",
      "Computer's draw pile: 1 card, asks for a spit", "Left play pile: king of spades, 1 card",
      "Right play pile: jack of hearts, 2 cards", "Your draw pile: 2 cards",
      "Your row 1: 7 of hearts on 1 face-down card", "Your row 2: empty",
      "Your row 3: queen of spades, selected", "Your row 4: empty", "Your row 5: empty"},
     2,
     true},
    {"TwoPeople",
     kTwoKeyboards,
     {{5, {Card(6)}}, {13, {Card(8)}}},
     {"Player 2's row 1: 8 of clubs", "Player 2's row 2: empty", "Player 2's row 3: empty",
      "Player 2's row 4: empty", "Player 2's row 5: empty", "Player 2's draw pile: empty",
      "Left play pile: empty", "Right play pile: empty", "Player 1's draw pile: empty",
      "Player 1's row 1: empty", "Player 1's row 2: 6 of clubs", "Player 1's row 3: empty",
      "Player 1's row 4: empty", "Player 1's row 5: empty"}},
};

class TableStateTest : public TableAccessibleTest,
                       public ::testing::WithParamInterface<TableState> {};

TEST_P(TableStateTest, NamesEveryPileAndItsSelection) {
  const TableState& state = GetParam();
  game().settings.ControlMode = static_cast<int16_t>(state.controlMode);
  ArrangePiles(game(), state.piles);
  game().SelectedRow[0] = static_cast<int16_t>(state.selectedRow);
  game().WantsSpit[1] = state.player2Asks;
  EXPECT_EQ(ItemNames(), state.names);
  for (int row = 0; row < kRowCount; ++row)
    EXPECT_EQ(List()->child(9 + row)->state().selected, row == state.selectedRow) << row;
}

INSTANTIATE_TEST_SUITE_P(States, TableStateTest, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableAccessibleTest, TheFocusGoesWithTheKeyboardCursor) {
  game().StartNewGame();
  // Dealt: the cursor stands on the keyboard player's draw pile.
  QAccessibleInterface* drawPile = List()->child(8);
  EXPECT_EQ(List()->focusChild(), drawPile);
  EXPECT_TRUE(drawPile->state().focused);
  Seen().clear();

  // Told once the table has been drawn.
  session.Act({0, ActionKind::MoveCursor, RowPile(0, 2, 1)});
  EXPECT_TRUE(SeenOf(QAccessible::Focus).empty());
  QApplication::processEvents();
  const std::vector<SeenEvent> focus = SeenOf(QAccessible::Focus);
  ASSERT_EQ(focus.size(), 1u);
  EXPECT_EQ(focus[0].index, 11);
  EXPECT_EQ(focus[0].name.rfind("Your row 3: ", 0), 0u) << focus[0].name;
  EXPECT_EQ(List()->focusChild(), List()->child(11));
  EXPECT_TRUE(List()->child(11)->state().focused);
  EXPECT_FALSE(drawPile->state().focused);

  // Onto a play pile and back to the same row: each move is said.
  Move(0, kPlayPile2);
  Move(0, RowPile(0, 2, 1));
  const std::vector<SeenEvent> moves = SeenOf(QAccessible::Focus);
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(moves[1].index, 6);
  EXPECT_EQ(moves[2].index, 11);
}

class TwoKeyboardsAccessibleTest : public TableAccessibleTest {
 protected:
  TwoKeyboardsAccessibleTest() : TableAccessibleTest(kTwoKeyboards) {}
};

TEST_F(TwoKeyboardsAccessibleTest, TheFocusIsTheCursorThatMovedLast) {
  game().StartNewGame();
  Move(1, RowPile(1, 4, 1));
  EXPECT_EQ(List()->focusChild(), List()->child(4));
  Move(0, kPlayPile1);
  EXPECT_EQ(List()->focusChild(), List()->child(7));
}

TEST_F(TableAccessibleTest, APlayChangesTheNamesOfItsPilesAndIsAnnounced) {
  Running({{13, {Card(7, kSpades)}}, {15, {Card(2)}}, {22, {Card(8)}}});
  narration.Flush();
  Seen().clear();

  session.Act({1, ActionKind::SelectRow, 0});
  session.Act({1, ActionKind::PlayOnPile, 0});
  QApplication::processEvents();

  std::vector<int> renamed;
  for (const SeenEvent& e : SeenOf(QAccessible::NameChanged))
    if (!IsAnnouncement(e.index)) renamed.push_back(e.index);
  // The computer's row 1 and the right play pile.
  EXPECT_EQ(renamed, (std::vector<int>{0, 7}));
  EXPECT_EQ(List()->child(0)->text(QAccessible::Name), "Computer's row 1: empty");

  const std::vector<SeenEvent> shown = SeenOf(QAccessible::ObjectShow);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(IsAnnouncement(shown[0].index));
  EXPECT_EQ(shown[0].name, "Computer plays 7 of spades on the right pile");
  EXPECT_EQ(narration.LastAnnouncement(), "Computer plays 7 of spades on the right pile");
}

TEST_F(TableAccessibleTest, TheKeysSayTheTableTheCardsLeftAndTheLastAnnouncementAgain) {
  AfterTheComputersSevenOfSpades();

  narration.SayCardsLeft();
  narration.RepeatLast();
  const std::vector<SeenEvent> shown = SeenOf(QAccessible::ObjectShow);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].name,
            "Round 2. You: 0 cards in the rows, 49 in the draw pile; Computer: 1 card in the "
            "rows, 0 in the draw pile.");
  EXPECT_EQ(shown[1].name, "Computer plays 7 of spades on the right pile");
  narration.SayTable();
  EXPECT_EQ(
      SeenOf(QAccessible::ObjectShow)
          .back()
          .name.rfind(
              "Play piles: left, empty; right, 7 of spades, 2 cards. Your draw pile: 49 cards.", 0),
      0u);
}

// An assistive technology hears of a changed name without the name and asks
// for it afterwards; two announcements in a row would then both read as the
// second. The replaced text carries each one's own words.
TEST_F(TableAccessibleTest, EachAnnouncementCarriesItsOwnWords) {
  AfterTheComputersSevenOfSpades();

  narration.SayCardsLeft();
  narration.RepeatLast();
  const std::vector<SeenEvent> replaced = SeenOf(QAccessible::TextUpdated);
  ASSERT_EQ(replaced.size(), 2u);
  const std::string cardsLeft =
      "Round 2. You: 0 cards in the rows, 49 in the draw pile; Computer: 1 card in the rows, 0 in "
      "the draw pile.";
  const std::string play = "Computer plays 7 of spades on the right pile";
  // Two announcements at once, each on an object of its own: a screen reader
  // asking afterwards finds each one's words, neither lost nor said twice.
  ASSERT_TRUE(IsAnnouncement(replaced[0].index));
  ASSERT_TRUE(IsAnnouncement(replaced[1].index));
  EXPECT_NE(replaced[0].index, replaced[1].index);
  EXPECT_EQ(replaced[0].inserted, cardsLeft);
  EXPECT_EQ(replaced[1].inserted, play);
  EXPECT_EQ(List()->child(replaced[0].index)->text(QAccessible::Name).toStdString(), cardsLeft);
  EXPECT_EQ(List()->child(replaced[1].index)->text(QAccessible::Name).toStdString(), play);

  // The text reads as the name does.
  QAccessibleTextInterface* text = List()->child(replaced[1].index)->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), static_cast<int>(play.size()));
  EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), play);
  EXPECT_EQ(text->text(9, 14), "plays");

  // Round the ring: the ninth announcement takes the first object again.
  for (int i = 0; i < kAnnouncementSlots - 1; ++i) narration.RepeatLast();
  const std::vector<SeenEvent> round = SeenOf(QAccessible::TextUpdated);
  EXPECT_EQ(round.back().index, replaced[0].index);
  EXPECT_EQ(round.back().removed, cardsLeft);
}

TEST_F(TableAccessibleTest, NothingIsToldWhileNobodyListens) {
  QAccessible::setActive(false);
  game().StartNewGame();
  Move(0, RowPile(0, 2, 1));
  EXPECT_TRUE(Seen().empty());
  EXPECT_EQ(narration.LastAnnouncement(), "");
}

}  // namespace
}  // namespace tavik::testing
