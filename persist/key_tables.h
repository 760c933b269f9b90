#pragma once
// The keys a player may bind, and the default bindings of both players.
// Codes are Windows virtual-key codes.

#include <array>
#include <cstdint>

#include "engine/settings.h"

namespace tavik {

// The 96 assignable keys, in the order of the keys dialog's lists.
extern const std::array<uint8_t, 96> KeyCodeTable;
// DefaultKeyBindings[player][action].
extern const std::array<std::array<uint8_t, kKeyActionCount>, 2> DefaultKeyBindings;
// Keys that leave a screen reader's keys alone: Player 1 off the numeric
// keypad, which a screen reader may keep for its own reading commands.
extern const std::array<std::array<uint8_t, kKeyActionCount>, 2> ScreenReaderKeyBindings;
// The sections of player 0's and player 1's keys.
extern const std::array<const char*, 2> KeySectionNames;
// The value names of the actions in the "Player1Keys" / "Player2Keys" sections.
extern const std::array<const char*, kKeyActionCount> KeyActionNames;

}  // namespace tavik
