#include "engine/network_control.h"

#include "engine/settings.h"

namespace tavik {

PlayerControl OwnControl(int16_t controlMode) {
  switch (controlMode) {
    case 0:  // Player 1 mouse
    case 3:  // Player 1 mouse against the computer
    case 4:  // the computer against Player 2's mouse
    case kTwoMice: return PlayerControl::Mouse;
    default: return PlayerControl::Keys;
  }
}

int16_t NetworkControlMode(PlayerControl first, PlayerControl second) {
  // clang-format off
  static constexpr int16_t kModes[2][2] = {
      // second: Mouse  Keys
      {kTwoMice, 0},  // first: Mouse
      {1,        2},  // first: Keys
  };
  // clang-format on
  return kModes[static_cast<int>(first)][static_cast<int>(second)];
}

int16_t TurnedControlMode(int16_t controlMode) {
  switch (controlMode) {
    case 0: return 1;
    case 1: return 0;
    default: return controlMode;
  }
}

}  // namespace tavik
