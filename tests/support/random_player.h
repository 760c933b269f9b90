#pragma once
// A human stand-in for whole games: mostly a move that gets somewhere, now and
// then any action at all, chosen from a seeded generator.

#include <optional>
#include <random>
#include <vector>

#include "engine/game.h"

namespace tavik::testing {

// Row facts for player p's row r.
inline int FaceDownCount(const Game& g, int p, int r) { return g.PileCount(RowPile(p, r, 0)); }
inline int FaceUpCount(const Game& g, int p, int r) { return g.PileCount(RowPile(p, r, 1)); }
inline int FaceUpRank(const Game& g, int p, int r) { return Rank(g.BottomCard(RowPile(p, r, 1))); }

inline bool Fits(const Game& g, int p, int r, int pp) {
  return FaceUpCount(g, p, r) > 0 && g.PileCount(pp) > 0 &&
         AreNeighbours(FaceUpRank(g, p, r), Rank(g.TopCard(pp)));
}

class RandomPlayer {
 public:
  // Share of actions with random arguments.
  static constexpr double kNoise = 0.15;

  explicit RandomPlayer(std::mt19937& rng) : rng_(rng) {}

  // Player p's next action; none while he waits for the spit.
  std::optional<PlayerAction> Choose(const Game& game, int p) {
    const std::optional<Action> action = Chance(kNoise) ? AnyAction() : UsefulAction(game, p);
    if (!action) return std::nullopt;
    return PlayerAction{p, action->kind, action->arg};
  }

 private:
  struct Action {
    ActionKind kind;
    int arg;
  };

  bool Chance(double share) { return std::uniform_real_distribution<double>(0, 1)(rng_) < share; }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  Action AnyAction() {
    const int kind = Below(10);
    if (kind < 9)
      return {kind % 2 ? ActionKind::SelectRow : ActionKind::PlayOnPile,
              kind % 2 ? Below(kRowCount) : Below(2)};
    return {ActionKind::DrawOrSpit, 0};
  }

  std::optional<Action> UsefulAction(const Game& g, int p) {
    if (g.RoundWinner > 0) return Action{ActionKind::PlayOnPile, Below(2)};  // the pick
    if (g.WantsSpit[p]) return std::nullopt;
    moves_.clear();
    const int s = g.SelectedRow[p];
    int empty = -1;
    for (int r = 0; r < kRowCount; ++r)
      if (FaceUpCount(g, p, r) + FaceDownCount(g, p, r) == 0) empty = r;
    if (s != -1) {
      for (int k = 0; k < 2; ++k)
        if (Fits(g, p, s, kPlayPile1 + k)) moves_.push_back({ActionKind::PlayOnPile, k});
      if (empty != -1 && FaceDownCount(g, p, s) > 0)
        moves_.push_back({ActionKind::SelectRow, empty});
    }
    for (int r = 0; r < kRowCount; ++r) {
      if (r == s) continue;
      const bool up = FaceUpCount(g, p, r) > 0;
      if (!up && FaceDownCount(g, p, r) > 0)
        moves_.push_back({ActionKind::SelectRow, r});  // turn up
      if (up && (Fits(g, p, r, kPlayPile1) || Fits(g, p, r, kPlayPile2)))
        moves_.push_back({ActionKind::SelectRow, r});  // select to play
      if (up && s != -1 && FaceUpRank(g, p, r) == FaceUpRank(g, p, s))
        moves_.push_back({ActionKind::SelectRow, r});  // join the selected stack
      if (up && s == -1 && empty != -1 && FaceDownCount(g, p, r) > 0)
        moves_.push_back({ActionKind::SelectRow, r});  // select to uncover
      if (up && s == -1)
        for (int o = 0; o < kRowCount; ++o)
          if (o != r && FaceUpCount(g, p, o) > 0 && FaceUpRank(g, p, o) == FaceUpRank(g, p, r))
            moves_.push_back({ActionKind::SelectRow, r});  // select to join
    }
    if (moves_.empty()) return Action{ActionKind::DrawOrSpit, 0};
    return moves_[Below(static_cast<int>(moves_.size()))];
  }

  std::mt19937& rng_;
  std::vector<Action> moves_;
};

}  // namespace tavik::testing
