#pragma once
// A table that shows nothing, for benchmarks that time the game or draw
// afterwards themselves; a benchmark that draws for real overrides the drawing.

#include "engine/table_view.h"

namespace tavik {

class NullView : public TableView {
 public:
  void DrawPileCard(int, int) override {}
  void EraseTopCard(int) override {}
  void ToggleReadyMarker(int) override {}
  void DrawSpitDigit() override {}
  void DrawPausedPicture() override {}
  void RedrawTable() override {}
  void SetTimerEnabled(GameTimer, bool) override {}
  void SetCustomPointer(bool) override {}
  void SetGameMenuItemsEnabled(bool) override {}
  void SetPauseCaption(bool) override {}
  MessageAnswer ShowMessage(const Message&) override { return MessageAnswer::Ok; }
  void AddHallOfFameEntry(int, int) override {}
};

}  // namespace tavik
