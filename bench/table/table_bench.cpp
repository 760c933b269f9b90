// Drawing the table: goals are under 1 ms (ratio 1) and 4 ms (ratio 2) for a
// full repaint of a 1920 x 1080 table, with the cards at their size or zoomed
// to the window, and under 20 microseconds for a card.
#include <benchmark/benchmark.h>

#include <QTest>
#include <cstdlib>
#include <memory>

#include "bench/null_view.h"
#include "board/table_canvas.h"
#include "board/table_widget.h"
#include "board/table_zoom.h"
#include "cards32/cards32.h"
#include "engine/game.h"

namespace tavik {
namespace {

constexpr QSize kTableSize(1920, 1080);

// A game just dealt on a full-HD table, both players on the keyboard, so
// both cursors are drawn, with the first spit done so the play piles show.
struct DealtTable {
  // With `zoomed`, the cards grow with the window as far as they go (twice
  // their size on 1920 x 1080).
  explicit DealtTable(qreal ratio, bool zoomed = false)
      : layout(CardSize().width(), CardSize().height()) {
    game.settings.FaceDownGap = 1.0f / 24;
    game.settings.FaceUpGap = 1.0f / 6;
    game.settings.ShuffleTimes = 1000;
    game.settings.ControlMode = 2;
    game.StartNewGame();
    game.DrawAction(0);
    game.DrawAction(1);
    const double zoom = zoomed ? ZoomFactor(kTableSize, QSize(layout.SmallestClientWidth(),
                                                              layout.SmallestClientHeight(game)))
                               : 1;
    const QSize table = ZoomedTableSize(kTableSize, zoom);
    layout.ColumnGap = static_cast<int16_t>(layout.NewColumnGap(table.width()));
    layout.RowGap = static_cast<int16_t>(layout.NewRowGap(game, table.height()));
    canvas.Resize(kTableSize, ratio, zoom);
    canvas.RedrawTable();  // the cards are rendered once, as after the first deal
  }

  static QSize CardSize() {
    int width = 0;
    int height = 0;
    if (cdtInit(&width, &height) == 0) std::abort();
    return QSize(width, height);
  }

  NullView view;
  MtRandom random{20240601};
  Game game{view, random};
  TableLayout layout;
  TableCanvas canvas{game, layout};
};

void BM_RedrawTable(benchmark::State& state) {
  DealtTable table(static_cast<qreal>(state.range(0)));
  for (auto _ : state) {
    table.canvas.RedrawTable();
    benchmark::DoNotOptimize(table.canvas.Image().constBits());
    table.canvas.TakeChanged();
  }
}
BENCHMARK(BM_RedrawTable)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_RedrawZoomedTable(benchmark::State& state) {
  DealtTable table(static_cast<qreal>(state.range(0)), true);
  for (auto _ : state) {
    table.canvas.RedrawTable();
    benchmark::DoNotOptimize(table.canvas.Image().constBits());
    table.canvas.TakeChanged();
  }
  state.counters["zoom"] =
      table.canvas.Image().devicePixelRatio() / static_cast<double>(state.range(0));
}
BENCHMARK(BM_RedrawZoomedTable)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The top card of Player 1's row 4, the pile a play changes most often.
void BM_DrawPileCard(benchmark::State& state) {
  DealtTable table(static_cast<qreal>(state.range(0)));
  const int pile = RowPile(0, 4, 1);
  for (auto _ : state) {
    table.canvas.DrawPileCard(pile, -1);
    table.canvas.TakeChanged();
  }
}
BENCHMARK(BM_DrawPileCard)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The draw pile's top card with the player's cursor on it: a cursor move.
void BM_DrawPileCardWithCursor(benchmark::State& state) {
  DealtTable table(static_cast<qreal>(state.range(0)));
  for (auto _ : state) {
    table.canvas.DrawPileCard(0, -1);
    table.canvas.TakeChanged();
  }
}
BENCHMARK(BM_DrawPileCardWithCursor)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The game draws on a shown table widget, as the main window forwards it.
class WidgetView final : public NullView {
 public:
  TableWidget* widget = nullptr;
  void DrawPileCard(int pile, int n) override { widget->DrawPileCard(pile, n); }
  void EraseTopCard(int pile) override { widget->EraseTopCard(pile); }
  void ToggleReadyMarker(int pile) override { widget->ToggleReadyMarker(pile); }
  void DrawSpitDigit() override { widget->DrawSpitDigit(); }
  void DrawPausedPicture() override { widget->DrawPausedPicture(); }
  void RedrawTable() override { widget->RedrawTable(); }
};

// A New Game as the players see it: every card put on screen one by one,
// with the table's pause per card. Wall time; the goal is well under a second.
void BM_NewGameOnScreen(benchmark::State& state) {
  WidgetView view;
  MtRandom random(7);
  Game game(view, random);
  game.settings.FaceDownGap = 1.0f / 24;
  game.settings.FaceUpGap = 1.0f / 6;
  game.settings.ShuffleTimes = 1000;
  game.settings.ControlMode = 2;
  TableLayout layout(DealtTable::CardSize().width(), DealtTable::CardSize().height());
  TableWidget widget(game, game, layout);
  view.widget = &widget;
  widget.resize(1280, 800);
  layout.ColumnGap = static_cast<int16_t>(layout.NewColumnGap(1280));
  layout.RowGap = static_cast<int16_t>(layout.NewRowGap(game, 800));
  widget.show();
  if (!QTest::qWaitForWindowExposed(&widget)) state.SkipWithError("the table was not shown");
  for (auto _ : state) game.StartNewGame();
}
BENCHMARK(BM_NewGameOnScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace tavik
