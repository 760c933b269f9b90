#pragma once
// Ranks by their names on the cards: "A", "2".."10", "J", "Q", "K" are ranks
// 0..12. An unknown name fails the test that used it.

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tavik::testing {

inline constexpr std::array<const char*, 13> kRankNames = {"A", "2", "3",  "4", "5", "6", "7",
                                                           "8", "9", "10", "J", "Q", "K"};

inline int RankOf(const std::string& name) {
  for (int r = 0; r < 13; ++r)
    if (name == kRankNames[r]) return r;
  ADD_FAILURE() << "unknown card name \"" << name << "\"";
  return 0;
}

inline std::string RankName(int rank) {
  if (rank < 0 || rank >= 13) {
    ADD_FAILURE() << "no rank " << rank;
    return "?";
  }
  return kRankNames[rank];
}

}  // namespace tavik::testing
