// Whole games without a screen: the computer player against a scripted
// opponent, the spit delay off, one opponent action and one computer tick in
// turn. Also the cost of one ComputerMove on positions taken from such games.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/null_view.h"
#include "computer/computer_player.h"
#include "engine/game.h"

namespace tavik {
namespace {

constexpr int kComputerAtTop = 3;  // player 0 mouse, player 1 computer
constexpr int kOpponent = 0;
constexpr long kMaxStepsPerGame = 100000;

int FaceDownCount(const Game& g, int p, int r) { return g.PileCount(RowPile(p, r, 0)); }
int FaceUpCount(const Game& g, int p, int r) { return g.PileCount(RowPile(p, r, 1)); }
int FaceUpRank(const Game& g, int p, int r) { return Rank(g.BottomCard(RowPile(p, r, 1))); }

bool Fits(const Game& g, int p, int r, int pp) {
  return FaceUpCount(g, p, r) > 0 && g.PileCount(pp) > 0 &&
         AreNeighbours(FaceUpRank(g, p, r), Rank(g.TopCard(pp)));
}

// The opponent: plays what fits, turns up, joins, fills an empty row with a
// stack over face-down cards, and otherwise asks for the spit.
void OpponentMove(Game& g, int p) {
  if (g.RoundWinner == p + 1) {
    g.PlayAction(p, g.PileCount(kPlayPile1) <= g.PileCount(kPlayPile2) ? 0 : 1);
    return;
  }
  if (g.RoundWinner != 0 || g.WantsSpit[p]) return;
  const int s = g.SelectedRow[p];
  if (s != -1) {
    for (int k = 0; k < 2; ++k) {
      if (Fits(g, p, s, kPlayPile1 + k)) {
        g.PlayAction(p, k);
        return;
      }
    }
  }
  int empty = -1;
  for (int r = 0; r < kRowCount; ++r) {
    if (Fits(g, p, r, kPlayPile1) || Fits(g, p, r, kPlayPile2)) {
      g.RowAction(p, r);
      return;
    }
    if (FaceUpCount(g, p, r) == 0 && FaceDownCount(g, p, r) > 0) {
      g.RowAction(p, r);
      return;
    }
    if (FaceUpCount(g, p, r) + FaceDownCount(g, p, r) == 0) empty = r;
  }
  for (int i = 0; i < kRowCount; ++i) {
    for (int j = i + 1; j < kRowCount; ++j) {
      if (FaceUpCount(g, p, i) > 0 && FaceUpCount(g, p, j) > 0 &&
          FaceUpRank(g, p, i) == FaceUpRank(g, p, j)) {
        g.RowAction(p, s == i ? j : i);
        return;
      }
    }
  }
  if (empty != -1) {
    if (s != -1 && FaceDownCount(g, p, s) > 0) {
      g.RowAction(p, empty);
      return;
    }
    for (int r = 0; r < kRowCount; ++r) {
      if (FaceDownCount(g, p, r) > 0) {
        g.RowAction(p, r);
        return;
      }
    }
  }
  g.DrawAction(p);
}

// A table of one game in mid-play, enough to replay a computer move from it:
// the game's snapshot and the computer's memory between its ticks.
struct Position {
  GameSnapshot table;
  int16_t ComputerPileParity, ComputerIdlePasses;

  static Position Of(const Game& g) {
    return {g.Snapshot(), g.ComputerPileParity, g.ComputerIdlePasses};
  }

  void RestoreTo(Game& g) const {
    g.Restore(table);
    g.ComputerPileParity = ComputerPileParity;
    g.ComputerIdlePasses = ComputerIdlePasses;
  }
};

struct Table {
  NullView view;
  MtRandom random{12345};
  Game game{view, random};
  ComputerPlayer computer{game, game};

  explicit Table(int shuffleTimes) {
    game.settings.ControlMode = kComputerAtTop;
    game.settings.ComputerSpeed = 800;
    game.settings.ShuffleTimes = static_cast<int16_t>(shuffleTimes);
    game.settings.SpitDelay = false;
  }

  // Plays one game to its end; false if it does not end. `beforeComputer`
  // sees the game before each computer tick.
  template <typename Watch>
  bool PlayGame(long& steps, long& computerMoves, Watch beforeComputer) {
    game.StartNewGame();
    for (steps = 0; game.GameInProgress(); ++steps) {
      if (steps == kMaxStepsPerGame) return false;
      if (!game.PlayEnabled()) {
        if (!game.IsTimerEnabled(GameTimer::Spit)) return false;
        game.SpitTimerTick();
        continue;
      }
      OpponentMove(game, kOpponent);
      if (!game.GameInProgress() || !game.PlayEnabled()) continue;
      beforeComputer(game);
      computer.OnTimerTick();
      ++computerMoves;
    }
    return true;
  }
};

void BM_WholeGame(benchmark::State& state) {
  Table table(static_cast<int>(state.range(0)));
  long games = 0, steps = 0, computerMoves = 0, rounds = 0;
  for (auto _ : state) {
    long gameSteps = 0;
    if (!table.PlayGame(gameSteps, computerMoves, [](const Game&) {})) {
      state.SkipWithError("a game did not end");
      return;
    }
    ++games;
    steps += gameSteps;
    rounds += table.game.RoundCount;
  }
  state.counters["games_per_s"] =
      benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  state.counters["steps_per_game"] = static_cast<double>(steps) / static_cast<double>(games);
  state.counters["computer_moves_per_game"] =
      static_cast<double>(computerMoves) / static_cast<double>(games);
  state.counters["rounds_per_game"] = static_cast<double>(rounds) / static_cast<double>(games);
}
// The argument is ShuffleTimes: the default 1000, and 0 to show what the
// end-of-round shuffles cost.
BENCHMARK(BM_WholeGame)->Arg(1000)->Arg(0)->Unit(benchmark::kMicrosecond);

// Positions met by the computer in real games, replayed one move at a time.
std::vector<Position> CollectPositions(Table& table, size_t count) {
  std::vector<Position> positions;
  long steps = 0, moves = 0;
  while (positions.size() < count)
    table.PlayGame(steps, moves, [&](const Game& g) { positions.push_back(Position::Of(g)); });
  return positions;
}

void BM_ComputerMove(benchmark::State& state) {
  Table table(static_cast<int>(state.range(0)));
  const std::vector<Position> positions = CollectPositions(table, 20000);
  size_t next = 0;
  for (auto _ : state) {
    positions[next].RestoreTo(table.game);
    table.computer.ComputerMove();
    next = (next + 1) % positions.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputerMove)->Arg(1000)->Arg(0);

// The restore alone, to subtract from BM_ComputerMove.
void BM_RestorePosition(benchmark::State& state) {
  Table table(static_cast<int>(state.range(0)));
  const std::vector<Position> positions = CollectPositions(table, 20000);
  size_t next = 0;
  for (auto _ : state) {
    positions[next].RestoreTo(table.game);
    benchmark::DoNotOptimize(table.game.CardOrder());
    next = (next + 1) % positions.size();
  }
}
BENCHMARK(BM_RestorePosition)->Arg(1000);

}  // namespace
}  // namespace tavik

BENCHMARK_MAIN();
