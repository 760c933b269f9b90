#include <functional>
#include <random>
#include <utility>

#include "tests/engine/game_fixture.h"
#include "tests/support/game_setup.h"

namespace tavik::testing {
namespace {

using CardsTest = GameTest;

TEST_F(CardsTest, AllCardsStartInTheDeckInCodeOrder) {
  EXPECT_EQ(game.PileCount(kDeckPile), 52);
  EXPECT_EQ(game.PileCount(0, kPlayPile2), 0);
  for (int i = 0; i < kCardCount; ++i) EXPECT_EQ(game.CardOrder()[i], i);
  EXPECT_EQ(game.CursorPile[0], -1);
  EXPECT_EQ(game.CursorPile[1], -1);
}

TEST_F(CardsTest, PileCountCoversRangesOfPiles) {
  Arrange({{0, {1, 2}},
           {1, {3}},
           {3, {4}},
           {10, {5, 6}},
           {11, {7}},
           {12, {8}},
           {22, {9, 10, 11}},
           {23, {12}}});
  EXPECT_EQ(game.PileCount(kEndMarker), 0);
  EXPECT_EQ(game.PileCount(0), 2);
  EXPECT_EQ(game.PileCount(0, 1), 3);
  EXPECT_EQ(game.PileCount(22, 23), 4);
  EXPECT_EQ(game.PileCount(RowPile(0, 0, 0), RowPile(0, 4, 1)), 4);
  EXPECT_EQ(game.PileCount(RowPile(1, 0, 0), RowPile(1, 4, 1)), 1);
  EXPECT_EQ(game.PileCount(5), 0);
  EXPECT_EQ(game.TopCard(22), 11);
  EXPECT_EQ(game.BottomCard(22), 9);
}

// Every pile from the deck to play pile 2 holds cards; each move must touch
// only its two piles and the move back must restore everything.
TEST_F(CardsTest, MoveTopCardThereAndBackRestoresTheTable) {
  // Identity order: the deck holds four cards, every other pile two.
  Reshape(game, [](GameSnapshot& s) {
    int at = 0;
    for (int p = kDeckPile; p <= kPlayPile2; ++p) {
      s.pileStart[static_cast<size_t>(p + 1)] = static_cast<int16_t>(at);
      at += p == kDeckPile ? 4 : 2;
    }
  });
  const auto order = game.CardOrder();
  const auto starts = game.PileStart().values;
  for (int from = kDeckPile; from <= kPlayPile2; ++from)
    for (int to = kDeckPile; to <= kPlayPile2; ++to) {
      SCOPED_TRACE(::testing::Message() << from << " -> " << to);
      std::array<std::vector<int>, 25> before;
      for (int p = kDeckPile; p <= kPlayPile2; ++p) before[p + 1] = Cards(p);
      game.MoveTopCard(from, to);
      for (int p = kDeckPile; p <= kPlayPile2; ++p) {
        std::vector<int> expected = before[p + 1];
        if (from != to && p == from) expected.pop_back();
        if (from != to && p == to) expected.push_back(before[from + 1].back());
        ASSERT_EQ(Cards(p), expected) << "pile " << p;
      }
      if (from != to) game.MoveTopCard(to, from);
      ASSERT_EQ(game.CardOrder(), order);
      ASSERT_EQ(game.PileStart().values, starts);
    }
}

// A long random walk over a sparse table: onto empty piles, off last cards,
// far and near, checked against a plain model of the piles.
TEST_F(CardsTest, MoveTopCardMatchesAModelOfThePiles) {
  Arrange({{0, {51, 50}}, {7, {3}}, {22, {10, 11, 12}}});
  std::array<std::vector<int>, 25> model;
  for (int p = kDeckPile; p <= kPlayPile2; ++p) model[p + 1] = Cards(p);
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> anyPile(kDeckPile, kPlayPile2);
  for (int step = 0; step < 3000; ++step) {
    int from;
    do from = anyPile(rng);
    while (model[from + 1].empty());
    const int to = anyPile(rng);
    game.MoveTopCard(from, to);
    const int card = model[from + 1].back();
    model[from + 1].pop_back();
    model[to + 1].push_back(card);
    ExpectConsistent();
    for (int p = kDeckPile; p <= kPlayPile2; ++p)
      ASSERT_EQ(Cards(p), model[p + 1]) << "step " << step;
  }
}

TEST_F(CardsTest, SwapCardsExchangesTwoPlaces) {
  game.SwapCards(0, 51);
  EXPECT_EQ(game.CardOrder()[0], 51);
  EXPECT_EQ(game.CardOrder()[51], 0);
  EXPECT_EQ(game.CardOrder()[1], 1);
}

// The erase must see the card still on its pile: it needs its position.
class ErasePositionView final : public RecordingView {
 public:
  void EraseTopCard(int pile) override {
    RecordingView::EraseTopCard(pile);
    countsAtErase.push_back(game->PileCount(pile));
  }
  const Game* game = nullptr;
  std::vector<int> countsAtErase;
};

TEST(TransferCard, ErasesMovesThenRedrawsBothPiles) {
  ErasePositionView view;
  SequenceRandom random;
  Game game(view, random);
  view.game = &game;
  game.TransferCard(kDeckPile, 22);
  EXPECT_EQ(view.calls, (Calls{"EraseTopCard(-1)", "DrawPileCard(-1,-1)", "DrawPileCard(22,-1)"}));
  EXPECT_EQ(view.countsAtErase, std::vector<int>{52});
  EXPECT_EQ(game.PileCount(22), 1);
  EXPECT_EQ(game.TopCard(22), 51);
}

// An empty pile has no top card: before, the top of an empty pile was the
// last card of the pile before it.
TEST_F(CardsTest, EmptyAndUnknownPilesHaveNoCards) {
  Arrange({{4, {Card(9), Card(10)}}, {6, {Card(3)}}});
  struct Case {
    int pile;
    int count, top, bottom;
  };
  const Case cases[] = {
      {4, 2, Card(10), Card(9)},  // filled, for contrast
      {5, 0, kNoCard, kNoCard},   // empty, a filled pile on each side
      {-2, 0, kNoCard, kNoCard},  // below the deck
      {24, 0, kNoCard, kNoCard},  // the end marker
      {25, 0, kNoCard, kNoCard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pile " << c.pile);
    EXPECT_EQ(game.PileCount(c.pile), c.count);
    EXPECT_EQ(game.TopCard(c.pile), c.top);
    EXPECT_EQ(game.BottomCard(c.pile), c.bottom);
  }
  EXPECT_EQ(game.PileCount(6, 4), 0) << "a backwards range";
  EXPECT_EQ(game.PileCount(-2, 4), 0);
  EXPECT_EQ(game.PileCount(4, 30), 0);
}

// Every entry point refuses a player, row, play pile or pile number it does
// not know: nothing moves and nothing is drawn.
TEST_F(CardsTest, EntryPointsRefuseNumbersOutOfRange) {
  const std::pair<const char*, std::function<void(Game&)>> cases[] = {
      {"MoveTopCard from an empty pile", [](Game& g) { g.MoveTopCard(5, 4); }},
      {"MoveTopCard from -2", [](Game& g) { g.MoveTopCard(-2, 4); }},
      {"MoveTopCard to 24", [](Game& g) { g.MoveTopCard(4, 24); }},
      {"TransferCard from an empty pile", [](Game& g) { g.TransferCard(5, 22); }},
      {"TransferCard to -2", [](Game& g) { g.TransferCard(4, -2); }},
      {"RowAction player 2", [](Game& g) { g.RowAction(2, 0); }},
      {"RowAction player -1", [](Game& g) { g.RowAction(-1, 0); }},
      {"RowAction row 5", [](Game& g) { g.RowAction(0, 5); }},
      {"RowAction row -1", [](Game& g) { g.RowAction(0, -1); }},
      {"PlayAction pile 2", [](Game& g) { g.PlayAction(0, 2); }},
      {"PlayAction pile -1", [](Game& g) { g.PlayAction(0, -1); }},
      {"PlayAction player 2", [](Game& g) { g.PlayAction(2, 0); }},
      {"DrawAction player 2", [](Game& g) { g.DrawAction(2); }},
      {"DrawAction player -1", [](Game& g) { g.DrawAction(-1); }},
      {"TakePlayPile 2 while player 2 picks",
       [](Game& g) {
         g.RoundWinner = 2;
         g.TakePlayPile(2);
       }},
      {"PlayAction pile 2 while player 2 picks",
       [](Game& g) {
         g.RoundWinner = 2;
         g.PlayAction(0, 2);
       }},
  };
  for (const auto& [name, act] : cases) {
    SCOPED_TRACE(name);
    // Player 0: row 0 selected, a 9 on the play pile he may play to.
    Arrange({{0, {Card(1)}},
             {1, {Card(2)}},
             {RowPile(0, 0, 0), {Card(5)}},
             {RowPile(0, 0, 1), {Card(8)}},
             {4, {Card(9), Card(10)}},
             {kPlayPile1, {Card(9, 1)}},
             {kPlayPile2, {Card(7)}}},
            1);
    game.RoundWinner = 0;
    StartPlay();
    game.SelectedRow[0] = 0;
    const auto order = game.CardOrder();
    const auto starts = game.PileStart().values;
    const auto selected = game.SelectedRow;
    const auto wantsSpit = game.WantsSpit;
    act(game);
    EXPECT_EQ(game.CardOrder(), order);
    EXPECT_EQ(game.PileStart().values, starts);
    EXPECT_EQ(game.SelectedRow, selected);
    EXPECT_EQ(game.WantsSpit, wantsSpit);
    EXPECT_EQ(view.calls, Calls{});
  }
}

}  // namespace
}  // namespace tavik::testing
