#pragma once
// Card codes by rank and suit, as tests lay out tables.

namespace tavik::testing {

// rank 1 = A .. 13 = K; suit 0..3.
constexpr int Card(int rank, int suit = 0) { return (rank - 1) * 4 + suit; }

}  // namespace tavik::testing
