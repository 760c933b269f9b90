#include "dialogs/control_choice.h"

#include <algorithm>
#include <iterator>

namespace tavik {
namespace {

// Indexed by control mode.
constexpr ControlChoice kModeKinds[] = {
    {kMouse, kKeyboard}, {kKeyboard, kMouse},    {kKeyboard, kKeyboard}, {kMouse, kComputer},
    {kComputer, kMouse}, {kKeyboard, kComputer}, {kComputer, kKeyboard},
};

ControlKind NextKind(ControlKind kind) { return static_cast<ControlKind>((kind + 1) % 3); }

}  // namespace

ControlChoice ControlChoiceOf(int controlMode) {
  if (controlMode < 0 || controlMode >= static_cast<int>(std::size(kModeKinds)))
    return kModeKinds[0];
  return kModeKinds[controlMode];
}

int ControlModeOf(const ControlChoice& choice) {
  const auto found = std::find(std::begin(kModeKinds), std::end(kModeKinds), choice);
  return found == std::end(kModeKinds) ? 0 : static_cast<int>(found - std::begin(kModeKinds));
}

ControlChoice AdvanceControl(ControlChoice choice, int player) {
  const int other = 1 - player;
  choice[player] = NextKind(choice[player]);
  if (choice[player] == choice[other] && choice[player] != kKeyboard)
    choice[other] = NextKind(choice[other]);
  return choice;
}

}  // namespace tavik
