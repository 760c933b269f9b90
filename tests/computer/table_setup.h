#pragma once
// Lays out a table for a test: cards named by rank ("A", "2".."10", "J", "Q",
// "K") are put on the given piles, bottom card first; every other card goes to
// the bottom of one spare pile. Also describes a player's rows as text.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/piles.h"
#include "tests/support/card_names.h"
#include "tests/support/game_setup.h"

namespace tavik::testing {

using PileCards = std::map<int, std::vector<std::string>>;

inline void LayTable(Game& game, const PileCards& piles, int sparePile = kDeckPile) {
  std::array<int, 13> suitsUsed{};
  std::array<bool, kCardCount> used{};
  std::map<int, std::vector<int>> codes;
  for (const auto& [pile, names] : piles) {
    for (const std::string& name : names) {
      const int rank = RankOf(name);
      if (suitsUsed[rank] == 4) {
        ADD_FAILURE() << "more than four cards of rank " << name;
        return;
      }
      const int code = rank * 4 + suitsUsed[rank]++;
      used[code] = true;
      codes[pile].push_back(code);
    }
  }
  std::vector<int> spare;
  for (int code = 0; code < kCardCount; ++code)
    if (!used[code]) spare.push_back(code);
  codes[sparePile].insert(codes[sparePile].begin(), spare.begin(), spare.end());

  std::array<std::vector<int>, 25> laid;
  for (const auto& [pile, cards] : codes) laid[static_cast<size_t>(pile + 1)] = cards;
  LayPiles(game, laid);
}

// Row r of a player as "<face-down count>/<face-up ranks>", rows separated by
// spaces, then the selection and the spit request: "0/7,7 1/- 0/- 0/- 1/9 sel=-1 spit=0".
inline std::string DescribeRows(const Game& game, int player) {
  std::string text;
  for (int r = 0; r < kRowCount; ++r) {
    const int down = RowPile(player, r, 0);
    const int up = RowPile(player, r, 1);
    text += std::to_string(game.PileCount(down)) + "/";
    if (game.PileCount(up) == 0) text += "-";
    for (int i = game.PileStart()[up]; i < game.PileStart()[up + 1]; ++i) {
      if (i > game.PileStart()[up]) text += ",";
      text += RankName(game.CardOrder()[i] / 4);
    }
    text += " ";
  }
  text += "sel=" + std::to_string(game.SelectedRow[player]);
  text += " spit=" + std::to_string(game.WantsSpit[player] ? 1 : 0);
  return text;
}

inline std::string TopName(const Game& game, int pile) {
  return game.PileCount(pile) == 0 ? "-" : RankName(Rank(game.TopCard(pile)));
}

}  // namespace tavik::testing
