// The status bar's words for every state of a game, as the game itself gets
// there: before the first game, dealt, one player asking, the countdown, in
// play, the round winner's pick, paused, won and drawn games, and the reasons
// given for refused moves.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "board/player_input.h"
#include "board/table_layout.h"
#include "engine/game.h"
#include "persist/key_tables.h"
#include "telling/status_text.h"
#include "tests/support/card_codes.h"
#include "tests/support/card_layout.h"
#include "tests/support/recording_view.h"

namespace tavik::testing {
namespace {

constexpr int kMouseAndKeyboard = 0;  // Player 1 mouse, Player 2 keyboard
constexpr int kKeyboardAndMouse = 1;
constexpr int kMouseAndComputer = 3;

// Public: the table of cases below reaches its states through it.
class StatusTextTest : public ::testing::Test {
 public:
  StatusTextTest() {
    game.settings.KeyBindings = DefaultKeyBindings;
    game.settings.ShuffleTimes = 0;  // every deal the same
    view.Watch(game);
  }

  // A new game in this control mode: each player holds 11 cards in his draw
  // pile and 15 in his rows; the spit turns up an 8 for each.
  void Deal(int controlMode) {
    game.settings.ControlMode = static_cast<int16_t>(controlMode);
    game.StartNewGame();
  }

  void Spit() {
    game.DrawAction(0);
    game.DrawAction(1);
  }

  // Round 2 in play, with the listed cards laid out and the rest on one pile
  // (Player 1's draw pile unless told).
  void Running(int controlMode, const PileLayout& piles, int restPile = 0) {
    game.settings.ControlMode = static_cast<int16_t>(controlMode);
    ArrangePiles(game, piles, restPile);
    game.SetGameInProgress(true);
    game.SetPlayEnabled(true);
    game.RoundStarted = true;
    game.RoundCount = 2;
    game.LastRoundWinner = 0;
  }

  std::string Message() { return GameStatusText(game, Refused()).message; }
  std::string Counts() { return GameStatusText(game).counts; }
  std::optional<RefusedMove> Refused() {
    if (view.refusals.empty()) return std::nullopt;
    return view.refusals.back();
  }

  RecordingView view;
  MtRandom random{1};
  Game game{view, random};
};

struct PhaseCase {
  const char* name;
  std::function<void(StatusTextTest&)> reach;
  const char* message;
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

const PhaseCase kPhaseCases[] = {
    {"BeforeTheFirstGame", [](StatusTextTest&) {},
     "Press F2 for a new game. Alone? Options (Ctrl+O) lets the computer play"},
    {"BeforeTheFirstGameAgainstTheComputer",
     [](StatusTextTest& t) { t.game.settings.ControlMode = kMouseAndComputer; },
     "Press F2 for a new game against the computer"},
    {"Dealing",
     [](StatusTextTest& t) {
       t.view.onCall = [&t](const std::string& call) {
         if (call == "DrawPileCard(1,-1)" && t.game.PileCount(1) == 10) {
           EXPECT_EQ(t.Message(), "Dealing the cards");
           EXPECT_EQ(t.Counts(),
                     "Next: round 1 \u00b7 Player 1 (Bottom): draw pile 10, rows 0 \u00b7 Player "
                     "2 (Top): draw pile 10, rows 0");
           t.view.onCall = nullptr;
         }
       };
       t.Deal(kMouseAndKeyboard);
       EXPECT_FALSE(t.view.onCall) << "the deal was not seen";
     },
     // Dealt: the keyboard player's cursor is on his draw pile already.
     "Both ask for a spit to start round 1. Player 1 (Bottom): click your draw pile (right); "
     "Player 2 (Top): press Space"},
    {"DealtForTheKeyboardAwayFromHisDrawPile",
     [](StatusTextTest& t) {
       t.Deal(kKeyboardAndMouse);
       t.game.CursorPile[0] = kPlayPile1;
     },
     "Both ask for a spit to start round 1. Player 1 (Bottom): press Tab, then Numpad 5; "
     "Player 2 (Top): click your draw pile (left)"},
    {"DealtAgainstTheComputer", [](StatusTextTest& t) { t.Deal(kMouseAndComputer); },
     "Both ask for a spit to start round 1: click your draw pile (right)"},
    {"MouseAsksKeyboardIsWaitedFor",
     [](StatusTextTest& t) {
       t.Deal(kMouseAndKeyboard);
       t.game.DrawAction(0);
       t.game.CursorPile[1] = kPlayPile2;
     },
     "Player 1 (Bottom) asked for a spit. Player 2 (Top): press \"N\", then Space. "
     "Alone? Options (Ctrl+O)"},
    {"ComputerAsksMouseIsWaitedFor",
     [](StatusTextTest& t) {
       t.Deal(kMouseAndComputer);
       t.game.DrawAction(1);
     },
     "The computer asked for a spit: click your draw pile (right)"},
    {"HumanAsksTheComputerPlaysOn",
     [](StatusTextTest& t) {
       t.Deal(kMouseAndComputer);
       t.game.DrawAction(0);
     },
     "You asked for a spit: the computer joins when it has no move left"},
    {"Countdown",
     [](StatusTextTest& t) {
       t.game.settings.SpitDelay = true;
       t.Deal(kMouseAndKeyboard);
       t.Spit();
       t.game.SpitTimerTick();
     },
     "Spit in 2"},
    {"InPlay",
     [](StatusTextTest& t) {
       t.Deal(kMouseAndKeyboard);
       t.Spit();
     },
     "Play a card one above or below a play pile's top card; stuck? Ask for a spit"},
    {"InPlayAgainstTheComputer",
     [](StatusTextTest& t) {
       t.Deal(kMouseAndComputer);
       t.Spit();
     },
     "Play a card one above or below a play pile's top card; stuck? Click your draw pile (right) "
     "for a spit"},
    {"PausedDuringTheCountdown",
     [](StatusTextTest& t) {
       t.game.settings.SpitDelay = true;
       t.Deal(kMouseAndKeyboard);
       t.Spit();
       t.game.PauseCommand();
     },
     "Paused. Press F3 to play on"},
    {"MouseWinnerPicks",
     [](StatusTextTest& t) {
       t.Running(kMouseAndKeyboard, {{3, {Card(7)}}, {22, {Card(8)}}, {23, {Card(2)}}});
       t.game.SelectedRow[0] = 0;
       t.game.PlayAction(0, 0);
     },
     "Player 1 (Bottom) won the round: pick a play pile (click one); fewer cards are better"},
    {"KeyboardWinnerPicks",
     [](StatusTextTest& t) {
       t.Running(kMouseAndKeyboard, {{13, {Card(7)}}, {22, {Card(8)}}, {23, {Card(2)}}});
       t.game.SelectedRow[1] = 0;
       t.game.PlayAction(1, 0);
     },
     "Player 2 (Top) won the round: pick a play pile (\"/\" right or \",\" left, then Space"
     "); fewer cards are better"},
    {"GatheringThePick",
     [](StatusTextTest& t) {
       t.Running(kMouseAndKeyboard, {{3, {Card(7)}}, {22, {Card(8)}}, {23, {Card(2)}}});
       t.game.SelectedRow[0] = 0;
       t.game.PlayAction(0, 0);
       t.view.onCall = [&t](const std::string& call) {
         if (call != "EraseTopCard(22)") return;
         EXPECT_EQ(t.Message(), "Player 1 (Bottom) won the round. Gathering the cards");
         t.view.onCall = nullptr;
       };
       t.game.PlayAction(0, 0);
       EXPECT_FALSE(t.view.onCall) << "the gathering was not seen";
     },
     // The next round is dealt at once.
     "Both ask for a spit to start round 3. Player 1 (Bottom): click your draw pile (right); "
     "Player 2 (Top): press Space"},
    {"GameWon",
     [](StatusTextTest& t) {
       // Player 2's last card, with his draw pile empty and play pile 23 too.
       t.Running(kMouseAndKeyboard, {{1, {}}, {13, {Card(7)}}, {22, {Card(8)}}});
       t.game.RoundCount = 3;
       t.game.SelectedRow[1] = 0;
       t.view.onMessage = [&t](const Message&) {
         EXPECT_EQ(t.Message(),
                   "Player 2 (Top) won the game after 3 rounds. Press F2 for a new game");
       };
       t.game.PlayAction(1, 0);
       ASSERT_EQ(t.view.messages.size(), 1u);
     },
     "Player 2 (Top) won the game after 3 rounds. Press F2 for a new game"},
    {"GameWonInOneRound",
     [](StatusTextTest& t) {
       t.Running(kMouseAndKeyboard, {{0, {}}, {3, {Card(7)}}, {23, {Card(8)}}}, 1);
       t.game.RoundCount = 1;
       t.game.SelectedRow[0] = 0;
       t.game.PlayAction(0, 1);
     },
     "Player 1 (Bottom) won the game after 1 round. Press F2 for a new game"},
    {"GameDrawn",
     [](StatusTextTest& t) {
       t.Running(kMouseAndKeyboard, {{3, {Card(7)}}, {13, {Card(9)}}}, kPlayPile1);
       t.Spit();
     },
     "A draw: both draw piles ran out. Press F2 for a new game"},
};

class StatusPhaseTest : public StatusTextTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(StatusPhaseTest, SaysWhatTheGameWaitsFor) {
  GetParam().reach(*this);
  EXPECT_EQ(GameStatusText(game).message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Phases, StatusPhaseTest, ::testing::ValuesIn(kPhaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusTextTest, CountsTheRoundEachPlayersCardsAndThePlayPiles) {
  // Nothing dealt yet: who plays with what.
  EXPECT_EQ(Counts(), "Player 1 (Bottom): mouse \u00b7 Player 2 (Top): keyboard");
  game.settings.ControlMode = kMouseAndComputer;
  EXPECT_EQ(Counts(), "Player 1 (Bottom): mouse \u00b7 Player 2 (Top): computer");
  // Dealt: the round to come; the play piles, still empty, are left out.
  Deal(kMouseAndKeyboard);
  EXPECT_EQ(Counts(),
            "Next: round 1 \u00b7 Player 1 (Bottom): draw pile 11, rows 15 \u00b7 Player 2 (Top): "
            "draw pile 11, rows 15");
  Spit();
  // Player 1 plays his 7 (row 3) on the 8 he turned up, right of the middle.
  game.RowAction(0, 3);
  game.PlayAction(0, 0);
  EXPECT_EQ(Counts(),
            "Round 1 \u00b7 Player 1 (Bottom): draw pile 10, rows 14 \u00b7 Player 2 (Top): draw "
            "pile 10, rows 15 \u00b7 Play piles: left 1, right 2");
}

// The round as the save dialog counts it, from its first spit; the result of
// the last one stays until the next one's spit, whoever won it, while the
// first line names the round to come.
TEST_F(StatusTextTest, TheRoundsResultStaysUntilTheNextRoundsSpit) {
  struct Case {
    int winner;
    PileLayout piles;
    const char* won;
  };
  const Case cases[] = {
      {0,
       {{3, {Card(7)}}, {13, {Card(5)}}, {22, {Card(8)}}, {23, {Card(2)}}},
       "Round 2 won by Player 1 (Bottom)"},
      {1,
       {{3, {Card(5)}}, {13, {Card(7)}}, {22, {Card(8)}}, {23, {Card(2)}}},
       "Round 2 won by Player 2 (Top)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.won);
    Running(kMouseAndKeyboard, c.piles);
    EXPECT_TRUE(Counts().starts_with("Round 2 \u00b7 "));
    game.SelectedRow[c.winner] = 0;
    game.PlayAction(c.winner, 0);
    ASSERT_EQ(game.RoundWinner, c.winner + 1);
    EXPECT_TRUE(Counts().starts_with(c.won + std::string(" \u00b7 ")));  // while he picks
    game.PlayAction(c.winner, 1);
    ASSERT_EQ(game.RoundWinner, 0);
    const std::string between = c.won + std::string(" \u00b7 ");
    EXPECT_TRUE(Counts().starts_with(between)) << Counts();
    EXPECT_TRUE(Message().starts_with("Both ask for a spit to start round 3. ")) << Message();
    game.DrawAction(1 - c.winner);  // one asks: still between rounds
    EXPECT_TRUE(Counts().starts_with(between));
    game.DrawAction(c.winner);
    EXPECT_TRUE(Counts().starts_with("Round 3 \u00b7 ")) << Counts();
  }
}

// A game ended by its last round keeps that round's result; a game loaded
// between rounds knows only that the round is over.
TEST_F(StatusTextTest, AFinishedOrLoadedRoundSaysSoWithoutAWinnerItDoesNotKnow) {
  Running(kMouseAndKeyboard, {{1, {}}, {13, {Card(7)}}, {22, {Card(8)}}});
  game.RoundCount = 3;
  game.SelectedRow[1] = 0;
  game.PlayAction(1, 0);
  ASSERT_FALSE(game.GameInProgress());
  EXPECT_TRUE(Counts().starts_with("Round 3 won by Player 2 (Top) \u00b7 ")) << Counts();

  Running(kMouseAndKeyboard, {{3, {Card(7)}}, {13, {Card(5)}}});
  game.RoundStarted = false;
  EXPECT_TRUE(Counts().starts_with("Round 2 over \u00b7 ")) << Counts();
}

// ---- Refused moves --------------------------------------------------------

struct RefusalCase {
  const char* name;
  PileLayout piles;
  int selectedRow;  // of Player 1; -1 for none
  bool wantsSpit;
  int playPile;  // -1: act on row 1 instead
  const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

const RefusalCase kRefusalCases[] = {
    {"NeitherPlayPileTakesTheCard",
     {{3, {Card(7)}}, {22, {Card(11)}}, {23, {Card(3)}}},
     0,
     false,
     0,
     "Player 1 (Bottom): 7 does not go on J or 3 (only on 6 or 8)"},
    {"TheOtherPlayPileWouldTakeIt",
     {{3, {Card(7)}}, {22, {Card(11)}}, {23, {Card(8)}}},
     0,
     false,
     0,
     "Player 1 (Bottom): 7 does not go on J (only on 6 or 8)"},
    {"BothPlayPilesShowTheSameRank",
     {{3, {Card(1)}}, {22, {Card(8, 0)}}, {23, {Card(8, 1)}}},
     0,
     false,
     1,
     "Player 1 (Bottom): A does not go on 8 (only on K or 2)"},
    {"AKingWrapsToTheAce",
     {{3, {Card(13)}}, {22, {Card(5)}}, {23, {Card(4)}}},
     0,
     false,
     1,
     "Player 1 (Bottom): K does not go on 4 or 5 (only on Q or A)"},
    {"NothingSelected",
     {{3, {Card(7)}}, {22, {Card(8)}}},
     -1,
     false,
     0,
     "Player 1 (Bottom): choose a card of your rows first, then the play pile"},
    {"PlayPileNotStarted",
     {{3, {Card(7)}}, {22, {Card(8)}}},
     0,
     false,
     1,
     "Player 1 (Bottom): that play pile is empty until a spit"},
    {"RowsWaitForTheOwnSpitRequest",
     {{3, {Card(7)}}, {22, {Card(8)}}},
     -1,
     true,
     -1,
     "Player 1 (Bottom): take your spit request back on the draw pile to play on"},
};

class RefusalTest : public StatusTextTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, GivesTheReason) {
  const RefusalCase& c = GetParam();
  Running(kMouseAndKeyboard, c.piles);
  game.SelectedRow[0] = static_cast<int16_t>(c.selectedRow);
  game.WantsSpit[0] = c.wantsSpit;
  if (c.playPile == -1)
    game.RowAction(0, 1);
  else
    game.PlayAction(0, c.playPile);
  ASSERT_EQ(view.refusals.size(), 1u);
  EXPECT_EQ(Message(), c.message);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalTest, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In a network game, a card the other player covered since it was chosen:
// the loser hears who was faster, and to which pile.
TEST_F(StatusTextTest, ARaceLostNamesTheFasterPlayerAndThePile) {
  Running(kMouseAndKeyboard, {{RowPile(0, 0, 1), {Card(6)}},
                              {RowPile(1, 0, 1), {Card(8)}},
                              {RowPile(1, 1, 1), {Card(11)}},
                              {kPlayPile1, {Card(7)}}});
  game.TellRaces(true);
  game.RowAction(0, 0);
  game.RowAction(1, 0);
  game.PlayAction(1, 0);
  game.PlayAction(0, 0);
  ASSERT_EQ(view.refusals.size(), 1u);
  EXPECT_EQ(Message(), "Player 2 (Top) was faster to the right pile");
}

// The mouse player clicks the other player's draw pile: he is told where his
// own lies, until he asks for a spit there or chooses another card.
TEST_F(StatusTextTest, AClickOnTheOtherDrawPileSaysWhereTheOwnLies) {
  struct Seat {
    int controlMode;
    int player;
    const char* message;
  };
  const Seat seats[] = {
      {kMouseAndKeyboard, 0, "That is Player 2's draw pile: yours is on the right"},
      {kKeyboardAndMouse, 1, "That is Player 1's draw pile: yours is on the left"},
  };
  const TableLayout layout(60, 80);
  const auto click = [&](int pile) {
    const Position at = layout.PileOrigin(game, pile);
    PlayerMouseDown(game, game, layout, at.x + 5, at.y + 5);
  };
  for (const Seat& seat : seats) {
    SCOPED_TRACE(seat.message);
    const int p = seat.player;
    Deal(seat.controlMode);
    view.refusals.clear();
    click(1 - p);
    ASSERT_EQ(view.refusals.size(), 1u);
    EXPECT_EQ(Message(), seat.message);
    EXPECT_FALSE(game.WantsSpit[1 - p]);
    click(p);  // his own: he asks for a spit
    EXPECT_TRUE(game.WantsSpit[p]);
    EXPECT_FALSE(game.RefusalStillHolds(*Refused()));

    // In play, with a card chosen: told while that card stays chosen.
    game.DrawAction(1 - p);
    game.RowAction(p, 0);
    click(1 - p);
    EXPECT_EQ(Message(), seat.message);
    game.RowAction(p, 1);
    EXPECT_FALSE(game.RefusalStillHolds(*Refused()));
  }
}

TEST_F(StatusTextTest, ARefusalIsShownOnlyWhileItStillHolds) {
  Running(kMouseAndKeyboard, {{3, {Card(7)}}, {5, {Card(2)}}, {22, {Card(11)}}, {23, {Card(3)}}});
  const std::string inPlay = Message();
  game.SelectedRow[0] = 0;
  game.PlayAction(0, 0);
  const RefusedMove refused = *Refused();
  ASSERT_TRUE(game.RefusalStillHolds(refused));

  // The other player puts a 4 on the 3: the reason names it now.
  ArrangePiles(game, {{3, {Card(7)}}, {5, {Card(2)}}, {22, {Card(11)}}, {23, {Card(3), Card(4)}}},
               0);
  EXPECT_EQ(Message(), "Player 1 (Bottom): 7 does not go on J or 4 (only on 6 or 8)");

  // Pausing hides it; so does another card on the refused pile, or another
  // selection.
  game.PauseCommand();
  EXPECT_FALSE(game.RefusalStillHolds(refused));
  game.PauseCommand();
  EXPECT_TRUE(game.RefusalStillHolds(refused));
  game.RowAction(0, 1);  // selects the 2 instead
  EXPECT_FALSE(game.RefusalStillHolds(refused));
  EXPECT_EQ(GameStatusText(game, refused).message, inPlay);
}

// ---- A network game: each screen's words ------------------------------------

// The host plays Player 1 with the mouse and names his guest "Anna"; the
// guest's copy of the game is turned round, so that he is Player 1 of his
// own table, playing with his keys (Numpad 5 asks for a spit), and names his
// host "Bert". Neither screen names the other player's keys, which only his
// own machine knows.
struct ScreenCase {
  const char* name;
  // Reaches the moment on the host's game (mode 0) or on the guest's copy
  // (mode 1), `self` being the seat of the player who reads.
  std::function<void(StatusTextTest&, int self)> reach;
  const char* hostSees;
  const char* guestSees;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

constexpr int kHostsGame = 0, kGuestsCopy = 1;

const ScreenCase kScreenCases[] = {
    {"RoundStart", [](StatusTextTest& t, int) { t.Deal(kMouseAndKeyboard); },
     "Both ask for a spit to start round 1: click your draw pile (right)",
     "Both ask for a spit to start round 1: press Tab, then Numpad 5"},
    {"TheReaderAsked",
     [](StatusTextTest& t, int) {
       t.Deal(kMouseAndKeyboard);
       t.game.DrawAction(0);
     },
     "You asked for a spit: waiting for Anna", "You asked for a spit: waiting for Bert"},
    {"TheOtherAsked",
     [](StatusTextTest& t, int) {
       t.Deal(kMouseAndKeyboard);
       t.game.DrawAction(1);
     },
     "Anna asked for a spit: click your draw pile (right)",
     "Bert asked for a spit: press Tab, then Numpad 5"},
    {"InPlay",
     [](StatusTextTest& t, int) {
       t.Deal(kMouseAndKeyboard);
       t.Spit();
     },
     "Play a card one above or below a play pile's top card; stuck? Click your draw pile (right) "
     "for a spit",
     "Play a card one above or below a play pile's top card; stuck? Ask for a spit (Tab, then "
     "Numpad 5)"},
    {"TheReaderPicks",
     [](StatusTextTest& t, int) {
       t.Running(kMouseAndKeyboard, {{3, {Card(7)}}, {22, {Card(8)}}, {23, {Card(2)}}});
       t.game.SelectedRow[0] = 0;
       t.game.PlayAction(0, 0);
     },
     "You won the round: pick a play pile (click one); fewer cards are better",
     "You won the round: pick a play pile (\"Q\" right or \"E\" left, then Numpad 5); fewer cards "
     "are better"},
    {"TheOtherPicks",
     [](StatusTextTest& t, int) {
       t.Running(kMouseAndKeyboard, {{13, {Card(7)}}, {22, {Card(8)}}, {23, {Card(2)}}});
       t.game.SelectedRow[1] = 0;
       t.game.PlayAction(1, 0);
     },
     "Anna won the round and picks a play pile", "Bert won the round and picks a play pile"},
    {"TheOtherWonTheGame",
     [](StatusTextTest& t, int) {
       t.Running(kMouseAndKeyboard, {{1, {}}, {13, {Card(7)}}, {22, {Card(8)}}});
       t.game.RoundCount = 3;
       t.game.SelectedRow[1] = 0;
       t.game.PlayAction(1, 0);
     },
     "Anna won the game after 3 rounds. Press F2 for a new game",
     "Bert won the game after 3 rounds. Press F2 for a new game"},
};

class ScreenWordsTest : public StatusTextTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // The same moment as one screen reads it.
  StatusText Seen(int copy, const char* other) {
    game.settings.ControlMode = static_cast<int16_t>(copy);
    return GameStatusText(game, std::nullopt, StatusReader{0, other});
  }
};

TEST_P(ScreenWordsTest, EachScreenSpeaksToItsOwnPlayer) {
  GetParam().reach(*this, 0);
  // Both machines' games stand alike here; only the seats' controls and the
  // names differ, as the turned copy has them.
  EXPECT_EQ(Seen(kHostsGame, "Anna").message, GetParam().hostSees);
  game.settings.ControlMode = kKeyboardAndMouse;
  EXPECT_EQ(Seen(kGuestsCopy, "Bert").message, GetParam().guestSees);
}

INSTANTIATE_TEST_SUITE_P(NetworkGame, ScreenWordsTest, ::testing::ValuesIn(kScreenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusTextTest, ANetworkScreenCountsYouAndTheOtherByName) {
  Running(kMouseAndKeyboard, {{3, {Card(7)}}, {13, {Card(5)}}, {22, {Card(8)}}});
  game.RoundStarted = false;
  game.LastRoundWinner = 2;
  EXPECT_EQ(GameStatusText(game, std::nullopt, {0, "Anna"}).counts,
            "Round 2 won by Anna \u00b7 You: draw pile 49, rows 1 \u00b7 Anna: draw pile 0, rows 1 "
            "\u00b7 Play piles: left 0, right 1");
  game.LastRoundWinner = 1;
  EXPECT_TRUE(GameStatusText(game, std::nullopt, {0, "Anna"})
                  .counts.starts_with("Round 2 won by you \u00b7 "));
  // A click on the other's draw pile names its owner.
  game.RoundStarted = true;
  const RefusedMove click{0, Refusal::OthersDrawPile};
  ASSERT_TRUE(game.RefusalStillHolds(click));
  EXPECT_EQ(GameStatusText(game, click, {0, "Anna"}).message,
            "That is Anna's draw pile: yours is on the right");
  EXPECT_EQ(GameStatusText(game, click).message,
            "That is Player 2's draw pile: yours is on the right");
}

// ---- What the game tells once ----------------------------------------------

TEST_F(StatusTextTest, ANoticeStandsBeforeWhatTheGameWaitsFor) {
  Deal(kMouseAndComputer);
  game.Notice = GameNotice{NoticeKind::ComputerSpeedMatched, 820, FameLoss::None};
  EXPECT_EQ(Message(),
            "The computer now plays at speed 820. Both ask for a spit to start round 1: click "
            "your draw pile (right)");
  game.Notice = GameNotice{NoticeKind::OutOfHallOfFame, 800, FameLoss::SpeedChanged};
  EXPECT_EQ(Message(),
            "This game no longer counts for the hall of fame. Both ask for a spit to start round "
            "1: click your draw pile (right)");
  Spit();
  EXPECT_EQ(Message(),
            "Play a card one above or below a play pile's top card; stuck? Click your draw pile "
            "(right) for a spit");
}

TEST_F(StatusTextTest, AWinnerOutsideTheHallOfFameIsToldWhy) {
  struct Case {
    FameLoss loss;
    const char* message;
  };
  const Case cases[] = {
      {FameLoss::None, "You won the game after 3 rounds. Press F2 for a new game"},
      {FameLoss::SpeedChanged,
       "You won the game after 3 rounds. Not entered in the hall of fame: the computer's speed "
       "was changed after the first spit. Press F2 for a new game"},
      {FameLoss::PlayersChanged,
       "You won the game after 3 rounds. Not entered in the hall of fame: who plays was changed "
       "during the game. Press F2 for a new game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Running(kMouseAndComputer, {{0, {}}, {3, {Card(7)}}, {23, {Card(8)}}}, 1);
    game.RoundCount = 3;
    game.HallOfFameEligible = c.loss == FameLoss::None;
    game.HallOfFameLoss = c.loss;
    game.SelectedRow[0] = 0;
    game.PlayAction(0, 1);
    ASSERT_EQ(game.GameWinner(), 0);
    EXPECT_EQ(Message(), c.message);
  }
}

}  // namespace
}  // namespace tavik::testing
