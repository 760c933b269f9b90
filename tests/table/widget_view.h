#pragma once
// A recording view that also draws every call on a table widget, as the main
// window does.

#include "table/table_widget.h"
#include "tests/support/recording_view.h"

namespace tavik::testing {

// Records every call and draws it on the widget, as the main window does.
class WidgetView final : public RecordingView {
 public:
  TableWidget* widget = nullptr;
  void DrawPileCard(int pile, int n) override {
    RecordingView::DrawPileCard(pile, n);
    widget->DrawPileCard(pile, n);
  }
  void EraseTopCard(int pile) override {
    RecordingView::EraseTopCard(pile);
    widget->EraseTopCard(pile);
  }
  void ToggleReadyMarker(int pile) override {
    RecordingView::ToggleReadyMarker(pile);
    widget->ToggleReadyMarker(pile);
  }
  void DrawSpitDigit() override {
    RecordingView::DrawSpitDigit();
    widget->DrawSpitDigit();
  }
  void DrawPausedPicture() override {
    RecordingView::DrawPausedPicture();
    widget->DrawPausedPicture();
  }
  void RedrawTable() override {
    RecordingView::RedrawTable();
    widget->RedrawTable();
  }
};

}  // namespace tavik::testing
