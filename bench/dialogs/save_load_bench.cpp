// The save and load dialog: goals are under 30 ms to open it with slot 1
// and its preview drawn, under 10 ms to switch to another valid slot, and
// under 20 ms for a whole save (name entry and the slot on disk). The pixel
// ratio is the screen's: run once plain and once with QT_SCALE_FACTOR=2.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

#include "bench/null_view.h"
#include "cards32/cards32.h"
#include "dialogs/frm_save_load.h"
#include "engine/game.h"
#include "persist/saved_game.h"
#include "persist/settings_store.h"

namespace tavik {
namespace {

// A dealt game in play, and a settings file with two different saved games.
struct SavedGames {
  SavedGames() {
    int width = 0;
    int height = 0;
    if (cdtInit(&width, &height) == 0) std::abort();
    game.settings.ShuffleTimes = 1000;
    game.settings.ControlMode = 5;
    game.settings.ComputerSpeed = 800;
    store = OpenSettingsFile(dir.filePath("Spit.ini").toStdString());
    for (int slot : {1, 2}) {
      game.StartNewGame();
      if (!WriteSavedGame(*store, game, slot, "Bench", "Ann", "Computer", "16/12/2026"))
        std::abort();
    }
  }

  std::unique_ptr<FrmSaveLoad> Open(SaveLoadMode mode) {
    auto dialog = std::make_unique<FrmSaveLoad>(game, *store, mode, nullptr);
    dialog->show();  // "Game 1" takes the focus and slot 1 is drawn
    return dialog;
  }

  static void Ratio(benchmark::State& state) { state.counters["ratio"] = qApp->devicePixelRatio(); }

  QTemporaryDir dir;
  NullView view;
  MtRandom random{20261216};
  Game game{view, random};
  std::unique_ptr<SettingsStore> store;
};

// Arg 1: the card pictures are made anew, as on the first opening of a run.
void BM_OpenWithSlot1Drawn(benchmark::State& state) {
  SavedGames games;
  for (auto _ : state) {
    if (state.range(0) == 1) {
      state.PauseTiming();
      cdtTerm();
      state.ResumeTiming();
    }
    auto dialog = games.Open(SaveLoadMode::Load);
    benchmark::DoNotOptimize(dialog->Preview().constBits());
    state.PauseTiming();
    dialog.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  SavedGames::Ratio(state);
}
BENCHMARK(BM_OpenWithSlot1Drawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SwitchToAnotherValidSlot(benchmark::State& state) {
  SavedGames games;
  auto dialog = games.Open(SaveLoadMode::Load);
  QPushButton* slotButtons[] = {dialog->findChild<QPushButton*>("optGame0"),
                                dialog->findChild<QPushButton*>("optGame1")};
  int next = 1;
  for (auto _ : state) {
    slotButtons[next]->click();
    benchmark::DoNotOptimize(dialog->Preview().constBits());
    next = 1 - next;
  }
  SavedGames::Ratio(state);
}
BENCHMARK(BM_SwitchToAnotherValidSlot)->Unit(benchmark::kMillisecond);

void BM_WholeSave(benchmark::State& state) {
  SavedGames games;
  for (auto _ : state) {
    state.PauseTiming();
    auto dialog = games.Open(SaveLoadMode::Save);
    auto* ok = dialog->findChild<QPushButton*>("cmdOk");
    state.ResumeTiming();
    ok->click();  // the name entry with the running game's preview
    ok->click();  // the slot written
    if (dialog->Outcome() != SaveLoadOutcome::Done) std::abort();
    state.PauseTiming();
    dialog.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  SavedGames::Ratio(state);
}
BENCHMARK(BM_WholeSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavik
