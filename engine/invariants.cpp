#include "engine/invariants.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/game.h"

namespace tavik {
namespace {

bool CardOrderIsPermutation(const Game& g) {
  std::array<bool, kCardCount> seen{};
  for (int16_t code : g.CardOrder()) {
    if (code < 0 || code >= kCardCount || seen[code]) return false;
    seen[code] = true;
  }
  return true;
}

bool PileStartKeepsItsEnds(const Game& g) {
  return g.PileStart()[kDeckPile] == 0 && g.PileStart()[kEndMarker] == kCardCount;
}

bool PileStartNeverDecreases(const Game& g) {
  for (int p = kDeckPile; p < kEndMarker; ++p)
    if (g.PileStart()[p] > g.PileStart()[p + 1]) return false;
  return true;
}

bool DeckEmptyDuringGame(const Game& g) {
  return !g.GameInProgress() || g.PileCount(kDeckPile) == 0;
}

// The deal puts at most four face-down cards on a row, and a face-up pile
// holds one rank.
bool RowPilesHoldAtMostFour(const Game& g) {
  for (int p = RowPile(0, 0, 0); p <= RowPile(1, kRowCount - 1, 1); ++p)
    if (g.PileCount(p) > 4) return false;
  return true;
}

// Cards reach a face-up pile only by the deal, by a turn-up into an empty one
// and by joining equal ranks; the moves read the rank from either end.
bool FaceUpPilesHoldOneRank(const Game& g) {
  for (int player = 0; player < 2; ++player)
    for (int r = 0; r < kRowCount; ++r) {
      const int pile = RowPile(player, r, 1);
      for (int i = g.PileStart()[pile] + 1; i < g.PileStart()[pile + 1]; ++i)
        if (Rank(g.CardOrder()[i]) != Rank(g.BottomCard(pile))) return false;
    }
  return true;
}

bool SelectedRowInRange(const Game& g) {
  for (int16_t row : g.SelectedRow)
    if (row != -1 && !IsRow(row)) return false;
  return true;
}

bool SelectedRowHasFaceUpCards(const Game& g) {
  for (int player = 0; player < 2; ++player) {
    const int row = g.SelectedRow[player];
    if (row != -1 && g.PileCount(RowPile(player, row, 1)) == 0) return false;
  }
  return true;
}

bool NoSelectionWhileAskingForSpit(const Game& g) {
  for (int player = 0; player < 2; ++player)
    if (g.WantsSpit[player] && g.SelectedRow[player] != -1) return false;
  return true;
}

// 4 lives only inside the request that starts a countdown.
bool SpitCountdownInRange(const Game& g) { return g.SpitCountdown >= 0 && g.SpitCountdown <= 3; }

bool SpitTimerRunsWithCountdown(const Game& g) {
  return g.IsTimerEnabled(GameTimer::Spit) == (g.SpitCountdown > 0);
}

bool NoPlayDuringCountdown(const Game& g) { return g.SpitCountdown == 0 || !g.PlayEnabled(); }

bool NoPickDuringCountdown(const Game& g) { return g.SpitCountdown == 0 || g.RoundWinner == 0; }

bool RoundWinnerInRange(const Game& g) { return g.RoundWinner >= 0 && g.RoundWinner <= 2; }

bool RoundWinnerHasEmptyRows(const Game& g) {
  const int winner = g.RoundWinner - 1;
  return g.RoundWinner == 0 ||
         g.PileCount(RowPile(winner, 0, 0), RowPile(winner, kRowCount - 1, 1)) == 0;
}

bool RoundWinnerOnlyDuringGame(const Game& g) { return g.RoundWinner == 0 || g.GameInProgress(); }

// Known from a round's end until the next round's spit.
bool LastRoundWinnerBetweenRounds(const Game& g) {
  return g.LastRoundWinner >= 0 && g.LastRoundWinner <= 2 &&
         (g.LastRoundWinner == 0 || !g.RoundStarted);
}

bool PlayOnlyDuringGame(const Game& g) { return !g.PlayEnabled() || g.GameInProgress(); }

// A running game waits for its players or for the countdown, never for nothing.
bool RunningGameGoesOn(const Game& g) {
  return !g.GameInProgress() || g.PlayEnabled() || g.SpitCountdown > 0;
}

bool ComputerTimerFollowsPlay(const Game& g) {
  return g.IsTimerEnabled(GameTimer::Computer) ==
         (g.ComputerPlayerIndex() != kNoPlayer && g.PlayEnabled());
}

bool AnimateTimerFollowsPlay(const Game& g) {
  return g.IsTimerEnabled(GameTimer::Animate) == (g.PlayEnabled() && g.IsAnimatedBack());
}

// A probe lives only inside the computer's answer to a spit request.
bool ComputerMemoryInRange(const Game& g) {
  return !g.ComputerProbe && g.ComputerIdlePasses >= 0 && g.ComputerIdlePasses <= 2 &&
         (g.ComputerPileParity == 0 || g.ComputerPileParity == 1);
}

struct Invariant {
  const char* name;
  bool (*holds)(const Game&);
};

// The card storage comes first: the later facts read cards through it.
constexpr Invariant kInvariants[] = {
    {"CardOrder is a permutation of 0..51", CardOrderIsPermutation},
    {"PileStart(-1) is 0 and PileStart(24) is 52", PileStartKeepsItsEnds},
    {"PileStart never decreases", PileStartNeverDecreases},
    {"the deck pile is empty while a game is in progress", DeckEmptyDuringGame},
    {"no row pile holds more than 4 cards", RowPilesHoldAtMostFour},
    {"every face-up row pile holds one rank", FaceUpPilesHoldOneRank},
    {"SelectedRow is -1 or a row", SelectedRowInRange},
    {"a selected row has face-up cards", SelectedRowHasFaceUpCards},
    {"a player asking for a spit has no selected row", NoSelectionWhileAskingForSpit},
    {"SpitCountdown is 0..3", SpitCountdownInRange},
    {"the spit timer runs exactly while SpitCountdown is above 0", SpitTimerRunsWithCountdown},
    {"play is off during a countdown", NoPlayDuringCountdown},
    {"no round winner during a countdown", NoPickDuringCountdown},
    {"RoundWinner is 0..2", RoundWinnerInRange},
    {"the round winner's rows are empty", RoundWinnerHasEmptyRows},
    {"a round winner only while a game is in progress", RoundWinnerOnlyDuringGame},
    {"LastRoundWinner is 0..2 and kept only between rounds", LastRoundWinnerBetweenRounds},
    {"play is on only while a game is in progress", PlayOnlyDuringGame},
    {"a game in progress has play on or a countdown", RunningGameGoesOn},
    {"the computer timer runs exactly while a computer plays and play is on",
     ComputerTimerFollowsPlay},
    {"the animation timer runs exactly while play is on with an animated back",
     AnimateTimerFollowsPlay},
    {"the computer's memory is in range and no probe is left", ComputerMemoryInRange},
};

// The piles as card codes, bottom first, and the state the facts read.
std::string DescribeGame(const Game& g) {
  std::string text = "CardOrder";
  for (int16_t code : g.CardOrder()) text += " " + std::to_string(code);
  text += "\nPileStart";
  for (int p = kDeckPile; p <= kEndMarker; ++p) text += " " + std::to_string(g.PileStart()[p]);
  const auto flag = [](bool on) { return on ? "1" : "0"; };
  text += std::string("\nGameInProgress ") + flag(g.GameInProgress()) + " playEnabled_ " +
          flag(g.PlayEnabled()) + " paused_ " + flag(g.Paused()) + " ControlMode " +
          std::to_string(g.settings.ControlMode) + " SpitCountdown " +
          std::to_string(g.SpitCountdown) + " RoundWinner " + std::to_string(g.RoundWinner) +
          " LastRoundWinner " + std::to_string(g.LastRoundWinner) + " RoundStarted " +
          flag(g.RoundStarted) + "\nWantsSpit " + flag(g.WantsSpit[0]) + " " +
          flag(g.WantsSpit[1]) + " SelectedRow " + std::to_string(g.SelectedRow[0]) + " " +
          std::to_string(g.SelectedRow[1]) + " timers animate/spit/computer " +
          flag(g.IsTimerEnabled(GameTimer::Animate)) + flag(g.IsTimerEnabled(GameTimer::Spit)) +
          flag(g.IsTimerEnabled(GameTimer::Computer)) + "\n";
  return text;
}

}  // namespace

std::string BrokenInvariant(const Game& game) {
  for (const Invariant& invariant : kInvariants)
    if (!invariant.holds(game)) return invariant.name;
  return {};
}

void CheckInvariants(const Game& game) {
  const std::string broken = BrokenInvariant(game);
  if (broken.empty()) return;
  std::fprintf(stderr, "Tavik Spit: game state check failed: %s\n%s", broken.c_str(),
               DescribeGame(game).c_str());
  std::fflush(stderr);
  std::abort();
}

bool InvariantsChecked() {
#ifdef TAVIK_CHECK_INVARIANTS
  return true;
#else
  return false;
#endif
}

GameChange::GameChange(const Game& game) : game_(game) { ++game_.changeDepth_; }

GameChange::~GameChange() {
  if (--game_.changeDepth_ != 0) return;
  if (InvariantsChecked()) CheckInvariants(game_);
  game_.View().ChangeOver();
}

}  // namespace tavik
