// The keys dialog from its command to drawn and usable: all 26 lists filled
// and shown, the buttons enabled, the whole dialog painted. The first showing
// (the dialog made and its lists filled; goal under 150 ms) and a later one
// (each list only moved to its key; goal under 50 ms). Run under a real X
// server (Xvfb) to include the window system, at QT_SCALE_FACTOR 1 and 2.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "dialogs/frm_keys.h"
#include "persist/key_tables.h"
#include "persist/settings_store.h"

namespace tavik {
namespace {

struct KeysDialogSetup {
  KeysDialogSetup() {
    settings.KeyBindings = DefaultKeyBindings;
    store = OpenSettingsFile(dir.filePath("Spit.conf").toStdString());
  }
  QTemporaryDir dir;
  Settings settings;
  std::unique_ptr<SettingsStore> store;
  QWidget owner;
};

// Shows the dialog and returns once it is ready and drawn.
bool ShowUntilUsable(FrmKeys& dialog) {
  dialog.show();
  if (!QTest::qWaitFor([&] { return dialog.ListFillState() == FrmKeys::kReady; }, 5000))
    return false;
  dialog.repaint();
  return true;
}

void Report(benchmark::State& state, const QWidget& dialog) {
  state.counters["ratio"] = dialog.devicePixelRatioF();
}

void BM_KeysDialogFirstShowing(benchmark::State& state) {
  KeysDialogSetup setup;
  for (auto _ : state) {
    auto dialog = std::make_unique<FrmKeys>(setup.settings, *setup.store, &setup.owner);
    if (!ShowUntilUsable(*dialog)) state.SkipWithError("the lists were not filled");
    state.PauseTiming();
    Report(state, *dialog);
    dialog.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_KeysDialogFirstShowing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_KeysDialogLaterShowing(benchmark::State& state) {
  KeysDialogSetup setup;
  FrmKeys dialog(setup.settings, *setup.store, &setup.owner);
  ShowUntilUsable(dialog);
  dialog.reject();
  QCoreApplication::processEvents();
  int turn = 0;
  for (auto _ : state) {
    // Each showing has another key to move to.
    setup.settings.KeyBindings[0][kLeft] = KeyCodeTable[turn++ % 96];
    if (!ShowUntilUsable(dialog)) state.SkipWithError("the lists were not ready");
    state.PauseTiming();
    dialog.reject();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  Report(state, dialog);
}
BENCHMARK(BM_KeysDialogLaterShowing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
}  // namespace tavik
