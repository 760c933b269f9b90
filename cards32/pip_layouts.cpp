#include "cards32/pip_layouts.h"

#include <array>
#include <vector>

namespace cards32 {
namespace {

constexpr double L = 0.3, M = 0.5, R = 0.7;
// Four evenly spaced rows for the nine and ten; the others use the first,
// the middle and the last of them.
constexpr double Top = 0.17, Upper = 0.39, Lower = 0.61, Bottom = 0.83;
constexpr double Mid = 0.5;
constexpr double UpperMid = (Top + Mid) / 2, LowerMid = (Mid + Bottom) / 2;
constexpr double TenUpper = (Top + Upper) / 2, TenLower = (Lower + Bottom) / 2;

// clang-format off
const std::array<std::vector<QPointF>, 10> kLayouts{{
    {{M, Mid}},
    {{M, Top}, {M, Bottom}},
    {{M, Top}, {M, Mid}, {M, Bottom}},
    {{L, Top}, {R, Top}, {L, Bottom}, {R, Bottom}},
    {{L, Top}, {R, Top}, {M, Mid}, {L, Bottom}, {R, Bottom}},
    {{L, Top}, {R, Top}, {L, Mid}, {R, Mid}, {L, Bottom}, {R, Bottom}},
    {{L, Top}, {R, Top}, {M, UpperMid}, {L, Mid}, {R, Mid}, {L, Bottom}, {R, Bottom}},
    {{L, Top}, {R, Top}, {M, UpperMid}, {L, Mid}, {R, Mid}, {M, LowerMid}, {L, Bottom},
     {R, Bottom}},
    {{L, Top}, {R, Top}, {L, Upper}, {R, Upper}, {M, Mid}, {L, Lower}, {R, Lower},
     {L, Bottom}, {R, Bottom}},
    {{L, Top}, {R, Top}, {M, TenUpper}, {L, Upper}, {R, Upper}, {L, Lower}, {R, Lower},
     {M, TenLower}, {L, Bottom}, {R, Bottom}},
}};
// clang-format on

}  // namespace

std::span<const QPointF> pipLayout(int rank) { return kLayouts.at(rank); }

}  // namespace cards32
