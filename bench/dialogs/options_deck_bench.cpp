// Opening the Options and Deck dialogs: built from the settings, shown, every
// control drawn (the preview and the twelve backs included) and ready for
// input, then closed. The goal is under 50 ms each. "Cold" starts with the
// card library's pictures released, as at the first opening of a run.
// Pixel ratio 1 as it is; run with QT_SCALE_FACTOR=2 for ratio 2.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QApplication>
#include <QPixmap>

#include "bench/null_view.h"
#include "cards32/cards32.h"
#include "dialogs/frm_deck.h"
#include "dialogs/frm_options.h"
#include "engine/game.h"
#include "engine/random.h"
#include "persist/settings_store.h"

namespace tavik {
namespace {

class NullStore : public SettingsStore {
 public:
  std::string Read(const std::string&, const std::string&, const std::string& text) override {
    return text;
  }
  bool Apply(const StoreChange&) override { return true; }
};

struct Program {
  Program() {
    if (cdtInit(&card.rwidth(), &card.rheight()) == 0) std::abort();
    Settings& s = game.settings;
    s.ControlMode = 0;
    s.PlayerCursor = {0, 1};
    s.ComputerSpeed = 800;
    s.SpitDelay = true;
    s.ShuffleTimes = 1000;
    s.FaceDownGap = 1.0f / 24;
    s.FaceUpGap = 1.0f / 6;
  }
  NullView view;
  MtRandom random{1};
  Game game{view, random};
  NullStore store;
  QSize card;
};

// Shown, its pending events handled, and painted whole as the screen would.
void OpenAndDraw(QDialog& dialog) {
  dialog.show();
  QCoreApplication::processEvents();
  benchmark::DoNotOptimize(dialog.grab());
  dialog.close();
}

void OpenOptions(Program& program) {
  FrmOptions options(program.game, program.store, {[] {}, [] {}, [] {}, [] {}});
  OpenAndDraw(options);
}

void OpenDeck(Program& program) {
  FrmDeck deck(program.game, program.store, program.card, [] {});
  OpenAndDraw(deck);
}

template <void (*Open)(Program&)>
void BM_Open(benchmark::State& state) {
  Program program;
  const bool cold = state.range(0) == 1;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      cdtTerm();
      state.ResumeTiming();
    }
    Open(program);
  }
  state.counters["ratio"] = qApp->devicePixelRatio();
}
BENCHMARK(BM_Open<OpenOptions>)
    ->Name("Options")
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<OpenDeck>)
    ->Name("Deck")
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavik
