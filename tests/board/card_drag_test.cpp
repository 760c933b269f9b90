// The mouse player's card carried from a row and dropped, and a double
// click on a row's face-up card: each as a table of cases, with the same
// results a click on the row and a click on the target give.
#include "board/card_drag.h"

#include <gtest/gtest.h>

#include <QPoint>

#include "tests/board/table_fixture.h"
#include "tests/support/card_codes.h"
#include "tests/support/game_setup.h"

namespace tavik::testing {
namespace {

constexpr int kDragDistance = 4;
const int kRow0 = RowPile(0, 0, 1);
const int kRow1 = RowPile(0, 1, 1);
const int kRow2 = RowPile(0, 2, 1);

// Player 1 plays with the mouse. His row 1 holds a 5, his row 2 another 5
// and his row 3 nothing; play pile 2 holds every card not named.
class CardDragTest : public TableFixture {
 protected:
  void Lay(int playPile1Top, int playPile2Top) {
    game.settings.ControlMode = 0;
    Arrange(game, {{0, SomeCards(0, 5)},
                   {1, SomeCards(5, 5)},
                   {kRow0, {Card(5)}},
                   {kRow1, {Card(5, 1)}},
                   {RowPile(0, 3, 0), {Card(11)}},
                   {RowPile(0, 3, 1), {Card(12)}},
                   {kPlayPile1, {Card(playPile1Top)}},
                   {kPlayPile2, {Card(playPile2Top, 2)}}});
    SetGameInProgress(game, true);
    SetPlayEnabled(game, true);
    Reshape(game, [](GameSnapshot& s) { s.selectedRow = {-1, -1}; });
    drag.SetDragDistance(kDragDistance);
  }

  QPoint On(int pile) const {
    const Position at = layout.CardPos(game, pile, -1);
    return QPoint(at.x + 10, at.y + 10);
  }
  // A place on the table between the piles.
  QPoint Nowhere() const { return On(RowPile(0, 4, 0)) + QPoint(layout.CardWidth + 5, 0); }

  CardDrag drag{game, game, layout};
};

struct DropCase {
  const char* name;
  int playPile1Top, playPile2Top;  // ranks, 1 for the ace
  int dropOn;                      // a pile; -1 for nowhere
  QPoint moved;                    // from the press, for a short move that stays a click
  int row0Cards;                   // after the drop
  int selected;                    // Player 1's selected row after the drop
  int onto;                        // the pile whose top is the 5 then, or -1
  bool refused;
};

TEST_F(CardDragTest, ADroppedCardActsAsTheClickOnWhereItLands) {
  // clang-format off
  const DropCase cases[] = {
      {"fits",              4, 9, kPlayPile1,      {},     0, -1, kPlayPile1, false},
      {"fits the other",    9, 6, kPlayPile2,      {},     0, -1, kPlayPile2, false},
      {"does not fit",      4, 9, kPlayPile2,      {},     1,  0, -1,         true},
      {"on a row: joins",   4, 9, kRow1,           {},     0, -1, kRow1,      false},
      {"into an empty row", 4, 9, RowPile(0, 2, 0), {},    0, -1, kRow2,      false},
      {"on nothing",        4, 9, -1,              {},     1, -1, -1,         false},
      {"short move: click", 4, 9, -1,              {2, 2}, 1,  0, -1,         false},
  };
  // clang-format on
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    Lay(c.playPile1Top, c.playPile2Top);
    view.Clear();
    const QPoint from = On(kRow0);
    const QPoint to =
        c.moved.isNull() ? (c.dropOn == -1 ? Nowhere() : On(c.dropOn)) : from + c.moved;
    drag.Press(from);
    EXPECT_EQ(game.SelectedRow[0], 0) << "the press is a click on the row";
    EXPECT_EQ(drag.Move(to), c.moved.isNull()) << "carried past the drag distance";
    if (drag.Carrying()) {
      EXPECT_EQ(drag.CarriedCard(), Card(5));
    }
    drag.Release(to);
    EXPECT_FALSE(drag.Carrying());
    EXPECT_EQ(game.PileCount(kRow0), c.row0Cards);
    EXPECT_EQ(game.SelectedRow[0], c.selected);
    if (c.onto != -1) {
      EXPECT_EQ(game.TopCard(c.onto), Card(5));
    }
    EXPECT_EQ(view.refusals.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(view.refusals[0].reason, Refusal::NotNeighbours);
    }
  }
}

TEST_F(CardDragTest, ACardIsCarriedUnderThePointerFromWhereItWasGripped) {
  Lay(4, 9);
  const QPoint from = On(kRow0);
  drag.Press(from);
  ASSERT_TRUE(drag.Move(from + QPoint(30, -40)));
  const Position card = layout.CardPos(game, kRow0, -1);
  EXPECT_EQ(drag.CarriedCorner(), QPoint(card.x + 30, card.y - 40));
}

// A press on a row already selected takes the selection away, as a click
// does; carrying the card chooses it again.
TEST_F(CardDragTest, ASelectedCardPressedAndCarriedIsStillPlayed) {
  Lay(4, 9);
  game.Act({0, ActionKind::SelectRow, 0});
  drag.Press(On(kRow0));
  EXPECT_EQ(game.SelectedRow[0], -1);
  ASSERT_TRUE(drag.Move(On(kPlayPile1)));
  drag.Release(On(kPlayPile1));
  EXPECT_EQ(game.TopCard(kPlayPile1), Card(5));
}

struct DoubleClickCase {
  const char* name;
  int playPile1Top, playPile2Top;
  int onto;  // where the 5 goes, or -1
  int selected;
};

TEST_F(CardDragTest, ADoubleClickPlaysWhereOnlyOnePileTakesTheCard) {
  // clang-format off
  const DoubleClickCase cases[] = {
      {"fits the first",  4, 9, kPlayPile1, -1},
      {"fits the second", 9, 6, kPlayPile2, -1},
      {"both fit",        4, 6, -1,         -1},
      {"none fits",       9, 9, -1,         -1},
  };
  // clang-format on
  for (const DoubleClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    Lay(c.playPile1Top, c.playPile2Top);
    drag.Press(On(kRow0));
    drag.Release(On(kRow0));
    drag.DoubleClick(On(kRow0));
    if (c.onto != -1) {
      EXPECT_EQ(game.TopCard(c.onto), Card(5));
      EXPECT_EQ(game.PileCount(kRow0), 0);
    } else {
      EXPECT_EQ(game.PileCount(kRow0), 1) << "two clicks on the row: chosen, then not";
    }
    EXPECT_EQ(game.SelectedRow[0], c.selected);
  }
}

// A double click on a face-down card turns it up with the first press; the
// second press does not play a card nobody saw.
TEST_F(CardDragTest, ADoubleClickOnAFaceDownCardOnlyClicksTwice) {
  Lay(10, 9);
  game.Act({0, ActionKind::SelectRow, 3});  // the queen goes nowhere: chosen, deselected
  game.Act({0, ActionKind::SelectRow, 3});
  drag.Press(On(RowPile(0, 4, 0)));
  drag.Release(On(RowPile(0, 4, 0)));
  drag.DoubleClick(On(RowPile(0, 4, 0)));
  EXPECT_EQ(game.TopCard(kPlayPile1), Card(10));
}

}  // namespace
}  // namespace tavik::testing
