// The facts of a game's state: each is found broken on a small table that
// breaks it, and in a checked build any operation then stops the program
// naming it.

#include <functional>
#include <string>
#include <string_view>

#include "engine/invariants.h"
#include "engine/saved_game.h"
#include "tests/engine/game_fixture.h"
#include "tests/support/game_setup.h"

namespace tavik::testing {
namespace {

struct BrokenCase {
  const char* invariant;
  std::function<void(Game&)> breakIt;
};

void EmptyRowsOf(Game& g, int player) {
  for (int p = RowPile(player, 0, 0); p <= RowPile(player, kRowCount - 1, 1); ++p)
    while (g.PileCount(p) > 0) g.MoveTopCard(p, player);
}

void StartCountdown(Game& g) {
  g.SetPlayEnabled(false);
  g.SpitCountdown = 2;
  g.SetTimerEnabled(GameTimer::Spit, true);
}

// A fresh deal without shuffling: player 0's face-up cards are the codes 1,
// 11, 19, 25, 29 on rows 0..4, row 0 has no face-down card, and his draw pile
// shows code 31.
const BrokenCase kBrokenCases[] = {
    {"CardOrder is a permutation of 0..51",
     [](Game& g) { Reshape(g, [](GameSnapshot& s) { s.cardOrder[0] = s.cardOrder[1]; }); }},
    {"PileStart(-1) is 0 and PileStart(24) is 52",
     [](Game& g) { Reshape(g, [](GameSnapshot& s) { s.pileStart[kEndMarker + 1] = 51; }); }},
    {"PileStart never decreases",
     [](Game& g) {
       Reshape(g, [](GameSnapshot& s) { s.pileStart[5 + 1] = s.pileStart[6 + 1] + 1; });
     }},
    {"the deck pile is empty while a game is in progress",
     [](Game& g) { Reshape(g, [](GameSnapshot& s) { s.pileStart[0 + 1] = 1; }); }},
    {"no row pile holds more than 4 cards",
     [](Game& g) {
       for (int i = 0; i < 5; ++i) g.MoveTopCard(0, RowPile(0, 0, 0));
     }},
    {"every face-up row pile holds one rank", [](Game& g) { g.MoveTopCard(0, RowPile(0, 0, 1)); }},
    {"SelectedRow is -1 or a row", [](Game& g) { g.SelectedRow[1] = 5; }},
    {"a selected row has face-up cards",
     [](Game& g) {
       g.MoveTopCard(RowPile(0, 0, 1), kPlayPile1);
       g.SelectedRow[0] = 0;
     }},
    {"a player asking for a spit has no selected row",
     [](Game& g) {
       g.SelectedRow[0] = 2;
       g.WantsSpit[0] = true;
     }},
    {"SpitCountdown is 0..3", [](Game& g) { g.SpitCountdown = 4; }},
    {"the spit timer runs exactly while SpitCountdown is above 0",
     [](Game& g) { g.SetTimerEnabled(GameTimer::Spit, true); }},
    {"play is off during a countdown",
     [](Game& g) {
       StartCountdown(g);
       g.SetPlayEnabled(true);
     }},
    {"no round winner during a countdown",
     [](Game& g) {
       EmptyRowsOf(g, 1);
       StartCountdown(g);
       g.RoundWinner = 2;
     }},
    {"RoundWinner is 0..2", [](Game& g) { g.RoundWinner = 3; }},
    {"the round winner's rows are empty", [](Game& g) { g.RoundWinner = 1; }},
    {"a round winner only while a game is in progress",
     [](Game& g) {
       EmptyRowsOf(g, 0);
       g.RoundWinner = 1;
       g.SetPlayEnabled(false);
       g.SetGameInProgress(false);
     }},
    {"LastRoundWinner is 0..2 and kept only between rounds",
     [](Game& g) {
       g.RoundStarted = true;
       g.LastRoundWinner = 2;
     }},
    {"play is on only while a game is in progress", [](Game& g) { g.SetGameInProgress(false); }},
    {"a game in progress has play on or a countdown", [](Game& g) { g.SetPlayEnabled(false); }},
    {"the computer timer runs exactly while a computer plays and play is on",
     [](Game& g) { g.SetTimerEnabled(GameTimer::Computer, true); }},
    {"the animation timer runs exactly while play is on with an animated back",
     [](Game& g) { g.settings.DeckBack = 2; }},
    {"the computer's memory is in range and no probe is left",
     [](Game& g) { g.ComputerIdlePasses = 3; }},
};

// The name as a pattern of the death test's regular expressions.
std::string Literally(const std::string& text) {
  static constexpr std::string_view kSpecial = R"(.^$|()[]{}*+?\)";
  std::string pattern;
  for (const char c : text) {
    if (kSpecial.find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

// A game of its own for every case: a broken one stays broken.
struct DealtGame {
  DealtGame() {
    game.settings.ControlMode = 2;
    game.StartNewGame();
  }
  RecordingView view;
  SequenceRandom random{{0.5}};
  Game game{view, random};
};

class InvariantsTest : public GameTest {};

TEST_F(InvariantsTest, HoldAtStartUpAndAfterADeal) {
  EXPECT_EQ(BrokenInvariant(game), "");  // every card in the deck, no game
  EXPECT_EQ(BrokenInvariant(DealtGame().game), "");
}

TEST_F(InvariantsTest, EachBrokenFactIsNamed) {
  for (const BrokenCase& c : kBrokenCases) {
    SCOPED_TRACE(c.invariant);
    DealtGame dealt;
    c.breakIt(dealt.game);
    EXPECT_EQ(BrokenInvariant(dealt.game), c.invariant);
  }
}

using InvariantsDeathTest = InvariantsTest;

// A refused action changes nothing, yet the check runs when it ends.
TEST_F(InvariantsDeathTest, ABrokenFactStopsTheNextOperation) {
  if (!InvariantsChecked()) GTEST_SKIP() << "this build does not check";
  for (const BrokenCase& c : kBrokenCases) {
    SCOPED_TRACE(c.invariant);
    DealtGame dealt;
    c.breakIt(dealt.game);
    EXPECT_DEATH(dealt.game.RowAction(2, 0),
                 "game state check failed: " + Literally(c.invariant) + "\nCardOrder ");
  }
}

TEST_F(InvariantsDeathTest, EveryOperationChecks) {
  if (!InvariantsChecked()) GTEST_SKIP() << "this build does not check";
  const std::pair<const char*, std::function<void(Game&)>> operations[] = {
      {"StartNewGame", [](Game& g) { g.StartNewGame(); }},
      {"DealRows",
       [](Game& g) {
         for (int p = RowPile(0, 0, 0); p <= kPlayPile2; ++p)
           while (g.PileCount(p) > 0) g.MoveTopCard(p, PileOwner(p));  // the next round's deal
         g.DealRows();
       }},
      {"RowAction", [](Game& g) { g.RowAction(0, 1); }},
      {"PlayAction", [](Game& g) { g.PlayAction(0, 0); }},
      {"TakePlayPile", [](Game& g) { g.TakePlayPile(0); }},
      {"DrawAction", [](Game& g) { g.DrawAction(0); }},
      {"SpitTimerTick", [](Game& g) { g.SpitTimerTick(); }},
      {"PauseCommand", [](Game& g) { g.PauseCommand(); }},
      {"ApplySavedGame",
       [](Game& g) {
         SavedGameSlot slot;
         slot.PreviewCards = g.CardOrder();
         for (int p = 0; p <= kEndMarker; ++p) slot.PreviewPileStart[p] = g.PileStart()[p];
         ApplySavedGame(g, slot);
       }},
  };
  for (const auto& [name, operation] : operations) {
    SCOPED_TRACE(name);
    DealtGame dealt;
    dealt.game.ComputerIdlePasses = 3;  // nothing but the computer reads it
    EXPECT_DEATH(operation(dealt.game), "check failed: the computer's memory is in range");
  }
}

// Operations inside an operation leave the state half done: only the
// outermost one checks, when it ends.
TEST_F(InvariantsTest, OnlyTheOutermostChangeChecks) {
  game.settings.ControlMode = 2;
  game.StartNewGame();
  {
    const GameChange outer(game);
    game.SetPlayEnabled(false);  // a running game without play, for now
    game.RowAction(0, 1);
    game.SetPlayEnabled(true);
  }
  EXPECT_EQ(BrokenInvariant(game), "");
}

// A change open on one game leaves another game's changes outermost: the
// host's game checks even while a preview or a test's other game is changing.
TEST_F(InvariantsDeathTest, EachGameCountsItsOwnChanges) {
  if (!InvariantsChecked()) GTEST_SKIP() << "this build does not check";
  DealtGame other;
  const GameChange open(other.game);
  DealtGame dealt;
  dealt.game.ComputerIdlePasses = 3;
  EXPECT_DEATH(dealt.game.RowAction(0, 1), "check failed: the computer's memory is in range");
}

}  // namespace
}  // namespace tavik::testing
