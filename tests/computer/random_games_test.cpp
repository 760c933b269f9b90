// Whole games in every control mode: random players throw legal and illegal
// actions at the engine, the computer plays its side where one plays, and the
// spit countdown ticks whenever it runs. After every step the state must hold
// together, and every game must end, won or drawn, within a bound.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "computer/computer_player.h"
#include "engine/invariants.h"
#include "tests/computer/table_setup.h"
#include "tests/support/random_player.h"
#include "tests/support/recording_view.h"

namespace tavik {
namespace {

constexpr int kGamesPerMode = 200;
constexpr long kMaxStepsPerGame = 50000;  // the longest seen takes about 15,000

// Everything that must hold between two steps; empty when it does. Beyond
// the facts every state of the program keeps (engine/invariants.h), a game
// nobody loads or reconfigures keeps a few more.
std::string CheckState(const Game& g) {
  if (std::string broken = BrokenInvariant(g); !broken.empty()) return broken;
  const int c = g.ComputerPlayerIndex();
  if (c != kNoPlayer && g.RoundWinner == c + 1) return "the computer did not pick at once";
  if (g.SpitCountdown > 0 && (!g.WantsSpit[0] || !g.WantsSpit[1]))
    return "a countdown runs without both requests";
  if (g.GameInProgress() && g.RoundWinner == 0 && !g.RoundStarted &&
      g.PileCount(kPlayPile1, kPlayPile2) != 0)
    return "a play pile holds cards before the round's first spit";
  return {};
}

// How a finished game ended must match its cards and the hall of fame.
std::string CheckEnd(const Game& g, const testing::RecordingView& view) {
  if (view.messages.size() != 1)
    return std::to_string(view.messages.size()) + " messages in one game";
  const Message& message = view.messages.front();
  if (message.title == "Losers") {
    if (g.PileCount(0, 1) != 0) return "a draw with cards in a draw pile";
    return view.hallOfFame.empty() ? "" : "a hall of fame entry after a draw";
  }
  if (message.title != "Congratulations") return "unexpected message " + message.title;
  const int winner = message.text[7] - '1';
  if (g.RowCards(winner) != 0 || g.PileCount(winner) != 0) return "the winner still holds cards";
  if (g.PileCount(kPlayPile1) != 0 && g.PileCount(kPlayPile2) != 0)
    return "won with both play piles full";
  const int c = g.ComputerPlayerIndex();
  const bool humanBeatComputer = c != kNoPlayer && winner == 1 - c;
  if (view.hallOfFame.size() != (humanBeatComputer ? 1u : 0u)) return "wrong hall of fame offers";
  if (humanBeatComputer &&
      view.hallOfFame.front() != std::make_pair(static_cast<int>(g.settings.ComputerSpeed),
                                                static_cast<int>(g.RoundCount)))
    return "wrong hall of fame entry";
  return {};
}

struct ModeStats {
  long games = 0, steps = 0, maxSteps = 0, rounds = 0, maxRounds = 0;
  long wins[2] = {0, 0};
  long draws = 0;
};

class RandomGamesTest : public ::testing::TestWithParam<int> {};

TEST_P(RandomGamesTest, EveryGameStaysSoundAndEnds) {
  const int mode = GetParam();
  std::mt19937 rng(0x5eed0000u + static_cast<uint32_t>(mode));
  MtRandom shuffleRandom(0x5eed1000u + static_cast<uint32_t>(mode));
  testing::RecordingView view;
  Game game(view, shuffleRandom);
  ComputerPlayer computer(game, game);
  testing::RandomPlayer player(rng);
  game.settings.ControlMode = static_cast<int16_t>(mode);
  game.settings.ComputerSpeed = 800;
  game.settings.ShuffleTimes = 1000;
  const int c = game.ComputerPlayerIndex();
  ModeStats stats;

  for (int n = 0; n < kGamesPerMode; ++n) {
    game.settings.SpitDelay = n % 2 == 1;
    view.Clear();
    game.StartNewGame();
    long steps = 0;
    while (game.GameInProgress()) {
      ASSERT_LT(++steps, kMaxStepsPerGame) << "mode " << mode << " game " << n << " does not end";
      if (!game.PlayEnabled()) {
        ASSERT_TRUE(game.IsTimerEnabled(GameTimer::Spit)) << "stuck: play off, no countdown";
        game.SpitTimerTick();
      } else {
        const int p = std::uniform_int_distribution<int>(0, 1)(rng);
        if (p == c) {
          computer.OnTimerTick();
        } else if (game.RoundWinner == 0 || game.RoundWinner == p + 1) {
          // The input layer ignores the loser during the pick.
          if (const auto action = player.Choose(game, p)) game.Act(*action);
        }
      }
      const std::string fault = CheckState(game);
      ASSERT_TRUE(fault.empty()) << fault << "\nmode " << mode << " game " << n << " step " << steps
                                 << "\nP1 " << testing::DescribeRows(game, 0) << "\nP2 "
                                 << testing::DescribeRows(game, 1);
    }
    const std::string fault = CheckEnd(game, view);
    ASSERT_TRUE(fault.empty()) << fault << " (mode " << mode << " game " << n << ")";

    ++stats.games;
    stats.steps += steps;
    stats.maxSteps = std::max(stats.maxSteps, steps);
    stats.rounds += game.RoundCount;
    stats.maxRounds = std::max<long>(stats.maxRounds, game.RoundCount);
    if (view.messages.front().title == "Losers") {
      ++stats.draws;
    } else {
      ++stats.wins[view.messages.front().text[7] - '1'];
    }
  }
  std::cout << "mode " << mode << ": " << stats.games << " games, steps mean "
            << stats.steps / stats.games << " max " << stats.maxSteps << ", rounds mean "
            << static_cast<double>(stats.rounds) / static_cast<double>(stats.games) << " max "
            << stats.maxRounds << ", won by P1 " << stats.wins[0] << " P2 " << stats.wins[1]
            << ", drawn " << stats.draws << "\n";
}

// Each control mode by its number and who plays: Player 1 against Player 2.
std::string ModeName(int mode) {
  static const char* const kPlayers[] = {
      "MouseAgainstKeyboard",    "KeyboardAgainstMouse", "TwoKeyboards",
      "MouseAgainstComputer",    "ComputerAgainstMouse", "KeyboardAgainstComputer",
      "ComputerAgainstKeyboard",
  };
  return "Mode" + std::to_string(mode) + "_" + kPlayers[mode];
}

INSTANTIATE_TEST_SUITE_P(AllControlModes, RandomGamesTest, ::testing::Range(0, 7),
                         [](const auto& info) { return ModeName(info.param); });

}  // namespace
}  // namespace tavik
