#include "engine/winner_message.h"
#include "tests/engine/game_fixture.h"
#include "tests/support/game_setup.h"

namespace tavik::testing {
namespace {

constexpr int kLastCard = Card(6, 0), kOnPlayPile = Card(5, 0), kOtherPlayPile = Card(10, 0);
constexpr int kWinnerDraw = Card(2, 3);
constexpr int kLoserUp1 = Card(9, 1), kLoserDown2 = Card(4, 1), kLoserUp2 = Card(13, 1);

class RoundEndTest : public GameTest {
 protected:
  RoundEndTest() { game.settings.ShuffleTimes = 0; }

  // Player p holds one card, a 6 on row 0, that fits the 5 on his own play
  // pile; his opponent has cards on rows 1 and 2 and every card left over.
  void LastCardFor(int p, bool drawPile, bool otherPlayPile, int controlMode = 2) {
    const int l = 1 - p;
    Layout layout = {{RowPile(p, 0, 1), {kLastCard}},
                     {kPlayPile1 + p, {kOnPlayPile}},
                     {RowPile(l, 1, 1), {kLoserUp1}},
                     {RowPile(l, 2, 0), {kLoserDown2}},
                     {RowPile(l, 2, 1), {kLoserUp2}}};
    if (drawPile) layout.push_back({p, {kWinnerDraw}});
    if (otherPlayPile) layout.push_back({kPlayPile2 - p, {kOtherPlayPile}});
    Arrange(layout, l);
    game.RoundWinner = 0;  // tests may run several cases on one game
    game.LastRoundWinner = 0;
    game.SelectedRow = {-1, -1};
    game.WantsSpit = {false, false};
    StartPlay(controlMode);
    game.RoundStarted = true;
    game.RoundCount = 3;
  }

  void PlayLastCard(int p) {
    game.SelectedRow[p] = 0;
    game.PlayAction(p, p);
  }

  // The two draw piles at the moment the next deal takes its first card.
  void SnapshotDrawPilesBeforeTheDeal() {
    view.onCall = [this](const std::string& line) {
      if (!dealt && (line == "EraseTopCard(0)" || line == "EraseTopCard(1)")) {
        dealt = true;
        drawPiles = {Cards(0), Cards(1)};
      }
    };
  }

  bool dealt = false;
  std::array<std::vector<int>, 2> drawPiles;
};

TEST_F(RoundEndTest, TheOpponentsRequestIsWithdrawnAndTheWinnerPicks) {
  LastCardFor(0, true, true);
  game.DrawAction(1);
  PlayLastCard(0);
  EXPECT_FALSE(game.WantsSpit[1]);
  EXPECT_FALSE(view.readyMarker[1]);
  EXPECT_EQ(view.Count("ToggleReadyMarker(1)"), 2);
  EXPECT_EQ(game.RoundWinner, 1);
  EXPECT_FALSE(game.RoundStarted);
  EXPECT_EQ(game.RoundCount, 3);
  // The loser's keyboard cursor is gone, the winner's stays.
  EXPECT_EQ(game.CursorPile, (std::array<int16_t, 2>{0, -1}));
  EXPECT_EQ(view.cursorShownAt, (std::array<int, 2>{0, -1}));
  EXPECT_TRUE(game.PlayEnabled());
}

TEST_F(RoundEndTest, TheOpponentsSelectionIsDropped) {
  LastCardFor(0, true, true);
  game.RowAction(1, 1);
  view.Clear();
  PlayLastCard(0);
  EXPECT_EQ(game.SelectedRow[1], -1);
  EXPECT_EQ(view.calls, (Calls{"EraseTopCard(3)", "DrawPileCard(3,-1)", "DrawPileCard(22,-1)",
                               "DrawPileCard(15,-1)", "DrawPileCard(1,-1)"}));
}

TEST_F(RoundEndTest, DuringThePickOnlyAPlayPileActionDoesAnything) {
  LastCardFor(0, true, true);
  PlayLastCard(0);
  view.Clear();
  game.RowAction(1, 1);
  game.DrawAction(1);
  game.DrawAction(0);
  game.RowAction(0, 0);
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(game.SelectedRow, (std::array<int16_t, 2>{-1, -1}));
  game.PlayAction(1, 1);  // the pick ignores who acts: input lets only the winner
  EXPECT_EQ(game.RoundWinner, 0);
  EXPECT_EQ(game.PileCount(22, 23), 0);
}

TEST_F(RoundEndTest, TakePlayPileGathersEveryCardAndDealsTheNextRound) {
  LastCardFor(0, true, true);
  PlayLastCard(0);
  SnapshotDrawPilesBeforeTheDeal();
  const std::vector<int> loserDrawBefore = Cards(1);
  view.Clear();
  game.PlayAction(0, 1);  // the winner picks play pile 23

  // The picked pile lands reversed on the winner's draw pile; the loser takes
  // his rows, face-up before face-down, then the other play pile, reversed.
  ASSERT_TRUE(dealt);
  EXPECT_EQ(drawPiles[0], (std::vector<int>{kWinnerDraw, kOtherPlayPile}));
  std::vector<int> loser = loserDrawBefore;
  for (int c : {kLoserUp1, kLoserUp2, kLoserDown2, kLastCard, kOnPlayPile}) loser.push_back(c);
  EXPECT_EQ(drawPiles[1], loser);

  std::vector<std::string> erases;
  for (const std::string& c : view.calls)
    if (c.starts_with("EraseTopCard(") && erases.size() < 6) erases.push_back(c);
  EXPECT_EQ(erases, (Calls{"EraseTopCard(23)", "EraseTopCard(15)", "EraseTopCard(17)",
                           "EraseTopCard(16)", "EraseTopCard(22)", "EraseTopCard(22)"}));

  EXPECT_EQ(game.RoundWinner, 0);
  EXPECT_TRUE(game.PlayEnabled());
  EXPECT_EQ(game.PileCount(22, 23), 0);
  EXPECT_EQ(game.PileCount(0, 21), 52);
  // The winner's two cards: a face-up card on rows 0 and 1 after the repair.
  EXPECT_EQ(Cards(RowPile(0, 0, 1)), std::vector<int>{kOtherPlayPile});
  EXPECT_EQ(Cards(RowPile(0, 1, 1)), std::vector<int>{kWinnerDraw});
  EXPECT_EQ(game.PileCount(RowPile(1, 0, 0), RowPile(1, 4, 1)), 15);
  EXPECT_EQ(game.CursorPile, (std::array<int16_t, 2>{0, 1}));
  ExpectConsistent();
}

TEST_F(RoundEndTest, EmptyingTheRowsWithBothPlayPilesFullEndsOnlyTheRound) {
  LastCardFor(1, false, true);
  PlayLastCard(1);
  EXPECT_EQ(game.RoundWinner, 2);
  EXPECT_TRUE(game.GameInProgress());
  EXPECT_TRUE(view.messages.empty());
  SnapshotDrawPilesBeforeTheDeal();
  game.PlayAction(1, 0);
  EXPECT_EQ(game.RoundWinner, 0);
  EXPECT_EQ(drawPiles[1], std::vector<int>{kOtherPlayPile});
}

// The last card of a player's rows ends the round while he still has cards
// to play with (a draw pile, or a play pile besides his own); he then picks a
// pile, even an empty one, and takes it onto his draw pile reversed. With
// nothing left at all he has won the game.
TEST_F(RoundEndTest, RoundOrGameEndsByTheCardsLeftAndThePickLandsOnTheWinner) {
  struct Case {
    bool drawPile, otherPlayPile;
    bool picksOwn;  // his own play pile (holding the 5 and the 6) or the other
    bool roundOnly;
    std::vector<int> winnerDraw;  // his draw pile when the next deal starts
  };
  const Case cases[] = {
      {true, true, false, true, {kWinnerDraw, kOtherPlayPile}},
      {true, true, true, true, {kWinnerDraw, kLastCard, kOnPlayPile}},
      {false, true, false, true, {kOtherPlayPile}},
      {false, true, true, true, {kLastCard, kOnPlayPile}},
      {true, false, false, true, {kWinnerDraw}},  // the empty play pile
      {true, false, true, true, {kWinnerDraw, kLastCard, kOnPlayPile}},
      {false, false, false, false, {}},
  };
  for (int p = 0; p < 2; ++p)
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << "player " << p << " draw pile " << c.drawPile << " other play pile "
                   << c.otherPlayPile << " picks " << (c.picksOwn ? "own" : "other"));
      view.Clear();
      dealt = false;
      LastCardFor(p, c.drawPile, c.otherPlayPile);
      PlayLastCard(p);
      EXPECT_EQ(game.GameInProgress(), c.roundOnly);
      EXPECT_EQ(view.messages.size(), c.roundOnly ? 0u : 1u);
      if (!c.roundOnly) {
        EXPECT_EQ(game.RoundWinner, 0);
        continue;
      }
      EXPECT_EQ(game.RoundWinner, p + 1);
      SnapshotDrawPilesBeforeTheDeal();
      game.PlayAction(p, c.picksOwn ? p : 1 - p);
      ASSERT_TRUE(dealt);
      EXPECT_EQ(drawPiles[p], c.winnerDraw);
      EXPECT_EQ(game.RoundWinner, 0);
      EXPECT_EQ(game.PileCount(kPlayPile1, kPlayPile2), 0);
      EXPECT_TRUE(game.PlayEnabled());
      ExpectConsistent();
      view.onCall = nullptr;
    }
}

// Who won the last round stays known while the cards go out again and the
// players ask for the next spit; the spit that starts the next round, or a
// new game, forgets it. A round that ends the game keeps it.
TEST_F(RoundEndTest, TheLastRoundsWinnerIsKeptUntilTheNextRoundsSpit) {
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(::testing::Message() << "player " << p);
    LastCardFor(p, true, true);
    EXPECT_EQ(game.LastRoundWinner, 0);
    PlayLastCard(p);
    EXPECT_EQ(game.LastRoundWinner, p + 1);  // while he picks
    game.PlayAction(p, 0);
    ASSERT_EQ(game.RoundWinner, 0);
    EXPECT_EQ(game.LastRoundWinner, p + 1);  // dealt
    game.DrawAction(1 - p);
    EXPECT_EQ(game.LastRoundWinner, p + 1);  // one asks
    game.DrawAction(p);
    EXPECT_EQ(game.RoundCount, 4);
    EXPECT_EQ(game.LastRoundWinner, 0);
  }

  LastCardFor(1, false, false);
  PlayLastCard(1);
  ASSERT_FALSE(game.GameInProgress());
  EXPECT_EQ(game.LastRoundWinner, 2);
  game.StartNewGame();
  EXPECT_EQ(game.LastRoundWinner, 0);
}

TEST_F(RoundEndTest, TakingAPileWhenNobodyPicksChangesNothing) {
  LastCardFor(0, true, true);
  const auto order = game.CardOrder();
  const auto starts = game.PileStart().values;
  game.TakePlayPile(1);
  EXPECT_EQ(game.CardOrder(), order);
  EXPECT_EQ(game.PileStart().values, starts);
  EXPECT_TRUE(view.calls.empty());
}

TEST(ComputerPick, TakesTheSmallerPileOrItsOwnOnATie) {
  struct Case {
    int player, count22, count23, k;
  };
  const Case cases[] = {{0, 6, 4, 1}, {0, 4, 6, 0}, {0, 5, 5, 0},
                        {1, 6, 4, 1}, {1, 4, 6, 0}, {1, 5, 5, 1}};
  RecordingView view;
  SequenceRandom random;
  for (const Case& c : cases) {
    Game game(view, random);
    Reshape(game, [&c](GameSnapshot& s) {
      s.pileStart[kPlayPile1 + 1] = static_cast<int16_t>(52 - c.count22 - c.count23);
      s.pileStart[kPlayPile2 + 1] = static_cast<int16_t>(52 - c.count23);
    });
    EXPECT_EQ(game.ComputerPickPile(c.player), c.k)
        << c.player << ": " << c.count22 << " vs " << c.count23;
  }
}

TEST_F(RoundEndTest, AComputerRoundWinnerPicksAtOnce) {
  // The computer (player 0) plays its last card onto 22, which then holds 6
  // cards against 4 on 23: it takes the 4.
  Arrange({{3, {kLastCard}},
           {0, {kWinnerDraw}},
           {22, {Card(1, 1), Card(2, 1), Card(3, 1), Card(4, 2), kOnPlayPile}},
           {23, {Card(1, 2), Card(2, 2), Card(3, 2), Card(4, 3)}},
           {15, {kLoserUp1}}},
          1);
  StartPlay(6);  // computer and keyboard
  SnapshotDrawPilesBeforeTheDeal();
  PlayLastCard(0);
  ASSERT_TRUE(dealt);
  EXPECT_EQ(drawPiles[0],
            (std::vector<int>{kWinnerDraw, Card(4, 3), Card(3, 2), Card(2, 2), Card(1, 2)}));
  EXPECT_EQ(game.RoundWinner, 0);
  EXPECT_TRUE(game.PlayEnabled());
  EXPECT_TRUE(view.TimerOn(GameTimer::Computer));
}

struct WinCase {
  int winner;
  int rounds;
  const char* text;
};

class WinnerTest : public RoundEndTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinnerTest, AnnouncesTheWinnerAndEndsTheGame) {
  const WinCase& c = GetParam();
  LastCardFor(c.winner, false, false);
  game.RoundCount = static_cast<int16_t>(c.rounds);
  bool playEnabledDuringMessage = true;
  view.onMessage = [&](const Message&) { playEnabledDuringMessage = game.PlayEnabled(); };
  PlayLastCard(c.winner);
  EXPECT_EQ(view.Count(std::string("Message(") + c.text + "|Congratulations|Exclamation|Ok)"), 1);
  EXPECT_FALSE(playEnabledDuringMessage);
  EXPECT_FALSE(game.GameInProgress());
  EXPECT_FALSE(game.PlayEnabled());
  EXPECT_EQ(game.RoundWinner, 0);
  EXPECT_EQ(view.calls.back(), "GameMenuItems(off)");
  EXPECT_TRUE(view.hallOfFame.empty());  // two humans
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WinnerTest,
    ::testing::Values(WinCase{1, 3, "Player 2 (Top) is the winner after 3 rounds!"},
                      WinCase{0, 1, "Player 1 (Bottom) is the winner after 1 rounds!"}),
    [](const auto& info) { return "Player" + std::to_string(info.param.winner + 1); });

TEST_F(RoundEndTest, AnOpponentWithAnEmptyPlayPileLosesTheGame) {
  // Player 1 had nothing to flip all round: his play pile 23 is empty.
  LastCardFor(0, false, false);
  PlayLastCard(0);
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_FALSE(game.GameInProgress());
}

TEST_F(RoundEndTest, HallOfFameOnlyWhenAHumanBeatsTheComputerInAnEligibleGame) {
  struct Case {
    int mode;
    bool eligible;
    int winner;
    bool entry;
  };
  const Case cases[] = {
      {3, true, 0, true},   {4, true, 1, true},  {3, true, 1, false},
      {3, false, 0, false}, {2, true, 0, false}, {0, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " winner " << c.winner);
    LastCardFor(c.winner, false, false, c.mode);
    game.settings.ComputerSpeed = 800;
    game.HallOfFameEligible = c.eligible;
    PlayLastCard(c.winner);
    if (c.entry) {
      EXPECT_EQ(view.CallsSince(view.calls.size() - 3),
                (Calls{"Message(Player " + std::to_string(c.winner + 1) +
                           (c.winner == 0 ? " (Bottom)" : " (Top)") +
                           " is the winner after 3 rounds!|Congratulations|Exclamation|Ok)",
                       "HallOfFame(800,3)", "GameMenuItems(off)"}));
    } else {
      EXPECT_EQ(view.Count("HallOfFame("), 0);
    }
  }
}

TEST_F(RoundEndTest, TheLosersPointerOrCursorShowsHeMayNotAct) {
  struct Case {
    int mode, winner;
    bool pointerAfter;
    std::array<int16_t, 2> cursorsAfter;
  };
  const Case cases[] = {
      {0, 1, false, {-1, 1}},  // mouse loser: the arrow
      {1, 0, false, {0, -1}},  // mouse loser
      {1, 1, true, {-1, -1}},  // keyboard loser: his cursor goes; the mouse winner's pointer stays
      {3, 0, true, {-1, -1}},  // the computer lost: nothing to hide
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " winner " << c.winner);
    LastCardFor(c.winner, true, true, c.mode);
    PlayLastCard(c.winner);
    EXPECT_EQ(game.RoundWinner, c.winner + 1);
    EXPECT_EQ(view.customPointer, c.pointerAfter);
    EXPECT_EQ(game.CursorPile, c.cursorsAfter);
    EXPECT_EQ(view.cursorShownAt[1 - c.winner], -1);
  }
}

}  // namespace
}  // namespace tavik::testing

namespace tavik::testing {
namespace {

// The host's winner's message reaches the guest, whose table is turned
// round: the seat it names is the guest's view of it; the rounds stay.
TEST(WinnerMessageSeenFromTheOtherSide, NamesTheSeatAsThatSideSeesIt) {
  const struct {
    Message host;
    std::string guestReads;
  } cases[] = {
      {WinnerMessage(1, 3), "Player 1 (Bottom) is the winner after 3 rounds!"},
      {WinnerMessage(0, 12), "Player 2 (Top) is the winner after 12 rounds!"},
      {{"It's a draw.", "Losers", MessageIcon::Exclamation, MessageButtons::Ok}, "It's a draw."},
      {{"Player 1 (Bottom) is the winner after 3 rounds!", "Elsewhere"},
       "Player 1 (Bottom) is the winner after 3 rounds!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host.text);
    const Message seen = SeenFromTheOtherSide(c.host);
    EXPECT_EQ(seen.text, c.guestReads);
    EXPECT_EQ(seen.title, c.host.title);
    EXPECT_EQ(seen.icon, c.host.icon);
  }
  EXPECT_EQ(SeenFromTheOtherSide(SeenFromTheOtherSide(WinnerMessage(1, 3))).text,
            WinnerMessage(1, 3).text);
}

}  // namespace
}  // namespace tavik::testing
