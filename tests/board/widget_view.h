#pragma once
// A recording view that also draws every call on a table widget, as the main
// window does.

#include <chrono>

#include "board/table_widget.h"
#include "engine/game.h"
#include "tests/board/table_fixture.h"
#include "tests/support/recording_view.h"
#include "tests/support/sequence_random.h"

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

// A game drawn on an 800 x 600 table widget of the card library's size, with
// no pause between dealt cards.
struct WidgetTable {
  WidgetTable() {
    game.settings.FaceDownGap = 1.0f / 24;
    game.settings.FaceUpGap = 1.0f / 6;
    game.settings.ShuffleTimes = 100;
    widget.SetDealPause(std::chrono::microseconds(0));
    widget.resize(800, 600);
    layout.ColumnGap = static_cast<int16_t>(layout.NewColumnGap(800));
    layout.RowGap = static_cast<int16_t>(layout.NewRowGap(game, 600));
    view.widget = &widget;
    view.Watch(game);
  }

  WidgetView view;
  SequenceRandom random{{0.1, 0.7, 0.4, 0.9, 0.25, 0.55, 0.8, 0.05}};
  Game game{view, random};
  TableLayout layout = LibraryLayout();
  TableWidget widget{game, game, layout};
};

}  // namespace tavik::testing
