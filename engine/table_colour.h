#pragma once
// The table's green, shared by the table, the dialogs' previews and the tools.

#include <cstdint>

namespace tavik {

// As the card library takes colours: 0x00BBGGRR.
constexpr uint32_t kTableColour = 0x00008000;

constexpr int ColourRed(uint32_t colour) { return colour & 0xFF; }
constexpr int ColourGreen(uint32_t colour) { return (colour >> 8) & 0xFF; }
constexpr int ColourBlue(uint32_t colour) { return (colour >> 16) & 0xFF; }

}  // namespace tavik
