// The status bar adds no measurable time to a move. A move here is a spit
// request made or taken back with a key. Timed: from the key press until the
// window has painted what it changed on the table; the bar is written after
// that, and is timed apart with the rest of the events the move caused.
// Compared with the bar hidden, when its text is never made.
#include <benchmark/benchmark.h>

#include <QStatusBar>
#include <QTest>

#include "bench/null_view.h"
#include "bench/table/dealt_window.h"
#include "board/table_widget.h"
#include "engine/random.h"
#include "telling/status_text.h"
#include "window/frm_main.h"
#include "window/status_panel.h"

namespace tavik {
namespace {

void BM_SpitRequestKey(benchmark::State& state) {
  const bool statusBar = state.range(0) != 0;
  // Two keyboard players; Player 1's Select is keypad 5, and his cursor
  // starts on his draw pile.
  DealtWindow dealt(
      state, {{"Settings", "Controls", "2"}, {"View", "StatusBar", statusBar ? "Yes" : "No"}});
  dealt.ShowDealt(state);
  FrmMain& window = dealt.Window();
  // The bar's text and paint, which its new text asks for, are in rest_us.
  TimeUntilTablePainted(state,
                        [&] { QTest::keyClick(&window.Table(), Qt::Key_5, Qt::KeypadModifier); });
  window.close();
}
BENCHMARK(BM_SpitRequestKey)
    ->ArgName("statusBar")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The bar's two parts apart: making the text from the game, and a label
// taking a new text and painting it.
void BM_StatusText(benchmark::State& state) {
  NullView view;
  MtRandom random(7);
  Game game(view, random);
  game.settings.ControlMode = 2;
  game.StartNewGame();
  for (auto _ : state) {
    game.DrawAction(0);
    benchmark::DoNotOptimize(GameStatusText(game));
  }
}
BENCHMARK(BM_StatusText)->Unit(benchmark::kMicrosecond);

void BM_StatusPanelRepaint(benchmark::State& state) {
  NullView view;
  MtRandom random(1);
  const Game game(view, random);
  QStatusBar bar;
  StatusPanel& panel = *new StatusPanel(game, bar);
  bar.resize(607, panel.sizeHint().height());
  bar.show();
  if (!QTest::qWaitForWindowExposed(&bar)) state.SkipWithError("the panel was not shown");
  const StatusText texts[] = {
      {"Both ask for a spit to start round 1: Player 1 (Bottom) presses Numpad 5, Player 2 "
       "(Top) presses Space Bar",
       "Round 1 next"},
      {"Player 1 (Bottom) asks for a spit: waiting for Player 2 (Top) (Space Bar). Alone? "
       "Options (Ctrl+O)",
       "Round 1"}};
  int i = 0;
  for (auto _ : state) {
    panel.Show(texts[i ^= 1]);
    panel.repaint();
  }
}
BENCHMARK(BM_StatusPanelRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavik
