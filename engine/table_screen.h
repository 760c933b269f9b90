#pragma once
// What shows the table: every drawing call of the game, in the game's order.
// A screen reads the game's state to decide the looks.

namespace tavik {

class TableScreen {
 public:
  virtual ~TableScreen() = default;

  virtual void DrawPileCard(int pile, int n) = 0;  // n < 0: the top card
  virtual void EraseTopCard(int pile) = 0;
  virtual void ToggleReadyMarker(int pile) = 0;
  virtual void DrawSpitDigit() = 0;
  virtual void DrawPausedPicture() = 0;
  // The whole table, with the overlay the game's state calls for.
  virtual void RedrawTable() = 0;
  // true: the mouse player's cursor picture; false: the default arrow.
  virtual void SetCustomPointer(bool custom) = 0;
};

}  // namespace tavik
