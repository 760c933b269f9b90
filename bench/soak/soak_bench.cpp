// Leak and soak check: the main window, offscreen, plays 1,000 New Games
// (each dealt, both players ask for a spit, the cards flip) and opens every
// dialog of its menus 100 times, each closed again as Escape would close it.
// The resident memory is read before and after (freed heap handed back to the
// system first, so only memory still held counts). Goal: under 2 MiB growth.
//   build/bench/soak/soak_bench
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "board/table_layout.h"
#include "board/table_widget.h"
#include "cards32/cards32.h"
#include "engine/random.h"
#include "persist/settings_io.h"
#include "persist/settings_store.h"
#include "session/game_session.h"
#include "window/frm_main.h"

namespace tavik {
namespace {

constexpr int kNewGames = 1000;
constexpr int kDialogOpenings = 100;
// Every menu command that opens a window of its own.
constexpr const char* kDialogCommands[] = {
    "mnuFileSave",    "mnuFileLoad", "mnuFileHalloffame", "mnuFileDeck",
    "mnuFileOptions", "mnuFileKeys", "mnuHelpHelp",       "mnuHelpAbout",
};

double ResidentMiB() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

class Program {
 public:
  Program() {
    int width = 0;
    int height = 0;
    if (cdtInit(&width, &height) == 0) std::abort();
    store_ = OpenSettingsFile(dir_.filePath("Spit.conf").toStdString());
    // Two keyboard players, a shuffled deck, no countdown, no save prompts.
    const StoreChange settings{{},
                               {{"Settings", "Controls", "2"},
                                {"Settings", "SpitDelay", "No"},
                                {"Settings", "SavePrompts", "No"}}};
    if (!store_->Apply(settings)) std::abort();
    Settings loaded;
    LoadSettings(*store_, loaded);
    session_ = std::make_unique<GameSession>(loaded, random_);
    window_ = std::make_unique<FrmMain>(*session_, layout_, *store_);
    window_->Table().SetDealPause(std::chrono::microseconds(0));
    window_->LoadAndShow();
    QCoreApplication::processEvents();
    // A modal window or a help window that comes up is closed at once.
    closer_.setInterval(1);
    QObject::connect(&closer_, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window_.get() && top->isVisible() && top->isWindow()) top->close();
    });
    closer_.start();
  }
  ~Program() { cdtTerm(); }

  void PlayNewGame() {
    Command("mnuFileNew");
    Game& game = window_->GameState();
    game.DrawAction(0);
    game.DrawAction(1);
    QCoreApplication::processEvents();
  }

  void OpenEveryDialog() {
    for (const char* command : kDialogCommands) {
      Command(command);
      QCoreApplication::processEvents();
    }
  }

 private:
  void Command(const char* name) { window_->findChild<QAction*>(name)->trigger(); }

  QTemporaryDir dir_;
  std::unique_ptr<SettingsStore> store_;
  MtRandom random_{11};
  TableLayout layout_{71, 96};
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<FrmMain> window_;
  QTimer closer_;
};

// One soak: every game and every dialog opening, in that order.
void Soak(Program& program) {
  for (int i = 0; i < kNewGames; ++i) program.PlayNewGame();
  for (int i = 0; i < kDialogOpenings; ++i) program.OpenEveryDialog();
}

void BM_Soak(benchmark::State& state) {
  for (auto _ : state) {
    Program program;
    // The first game and the first opening of each dialog fill the caches
    // (card pictures, fonts, the keys dialog kept for later).
    program.PlayNewGame();
    program.OpenEveryDialog();
    const double start = ResidentMiB();
    Soak(program);
    const double afterFirst = ResidentMiB();
    // A leak grows with every soak; caches and the heap's own bookkeeping
    // settle during the first. The second soak shows which it is.
    Soak(program);
    const double afterSecond = ResidentMiB();
    state.counters["rss_before_MiB"] = start;
    state.counters["rss_after_first_MiB"] = afterFirst;
    state.counters["rss_after_second_MiB"] = afterSecond;
    state.counters["first_soak_growth_MiB"] = afterFirst - start;
    state.counters["second_soak_growth_MiB"] = afterSecond - afterFirst;
  }
}
BENCHMARK(BM_Soak)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tavik
