#pragma once
// The save and load dialog's slot buttons: push buttons on screen, the
// selected one held down, and radio buttons to assistive technology, each
// checked while its slot is selected and named after the game its slot
// holds.

#include <QPushButton>

namespace tavik {

struct SavedGameSlot;

class SlotButton : public QPushButton {
 public:
  // Slot 0..9, captioned "Game 1" .. "Game 10".
  SlotButton(int slot, QWidget* parent);

  int Slot() const { return slot_; }
  // Names the button after the game its slot holds, nullptr for none:
  // "Game 2: Lunch, round 3, saved 01/02/2026", "Game 3: invalid or no saved
  // game". A new name is told.
  void ShowGame(const SavedGameSlot* game);

 private:
  int slot_;
};

}  // namespace tavik
