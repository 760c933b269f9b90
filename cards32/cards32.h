#pragma once
// The card drawing library: faces, backs, the selected look and the empty
// place, drawn with vector painting at any size and cached per size.
//
// Codes: 0..51 faces (rank = code / 4, suit = code % 4: clubs, diamonds,
// hearts, spades); 53 the empty place; 54..65 the twelve backs.
// Modes: 0 face up, 1 back (and the empty place), 2 face up and selected;
// a face in any other mode is drawn plain, and backs ignore the mode.
// Colours are 0x00BBGGRR, as the game stores them; the empty place is drawn in
// the colour given (the table's colour), faces and backs take 0xFFFFFF.

#include <cstdint>

class QPainter;

namespace cards32 {

constexpr int kEmptyPlace = 53;
constexpr int kFirstBack = 54;
constexpr int kBackCount = 12;
constexpr int kModeFaceUp = 0;
constexpr int kModeBack = 1;
constexpr int kModeSelected = 2;

}  // namespace cards32

// Fills in the card size in logical pixels. Non-zero on success.
[[nodiscard]] int cdtInit(int* width, int* height);
// Draws one card of the size cdtInit reported with its top-left at (x, y),
// strictly inside that rectangle; the rounded corners of faces and backs
// leave the surface showing. Non-zero when a card was drawn.
[[nodiscard]] int cdtDraw(QPainter* dc, int x, int y, int code, int mode, uint32_t colour);
// Draws one card scaled to dx x dy (small sizes get a simpler face); non-zero
// when a card was drawn.
[[nodiscard]] int cdtDrawExt(QPainter* dc, int x, int y, int dx, int dy, int code, int mode,
                             uint32_t colour);
// Draws frame `frame` of an animated back over the back at (x, y).
// Returns non-zero while the run has more frames, zero when it is over: the
// call for the frame after the last one puts the still back there and
// returns zero. Backs that do not move (and faces) draw nothing and return 0.
[[nodiscard]] int cdtAnimate(QPainter* dc, int back, int x, int y, int frame);
// Releases the cached pictures; the program draws nothing afterwards (a
// later draw would simply render its card again).
void cdtTerm();
