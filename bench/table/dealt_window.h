#pragma once
// The main window of a dealt game for the table's benchmarks: its own
// settings file with the values a benchmark asks for, the card library, the
// session and the window, shown with a new game dealt at once. And the
// timing of one step until the table is painted, with what the step leaves
// for afterwards (the status bar's text, the words for a listener) timed
// apart as rest_us.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <initializer_list>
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

class DealtWindow {
 public:
  // The window is made but not shown: a benchmark may set it up first.
  DealtWindow(benchmark::State& state, std::initializer_list<StoredValue> values)
      : store_(OpenSettingsFile(dir_.filePath(QStringLiteral("Spit.conf")).toStdString())) {
    if (!store_->Apply({{}, values})) state.SkipWithError("the settings could not be written");
    LoadSettings(*store_, settings_);
    int cardWidth = 0;
    int cardHeight = 0;
    if (cdtInit(&cardWidth, &cardHeight) == 0) std::abort();
    layout_ = std::make_unique<TableLayout>(cardWidth, cardHeight);
    session_ = std::make_unique<GameSession>(settings_, random_);
    window_ = std::make_unique<FrmMain>(*session_, *layout_, *store_);
  }

  FrmMain& Window() { return *window_; }

  // Shown, and a new game dealt without the deal's pauses.
  void ShowDealt(benchmark::State& state) {
    window_->LoadAndShow();
    if (!QTest::qWaitForWindowExposed(window_.get()))
      state.SkipWithError("the window was not shown");
    window_->Table().SetDealPause(std::chrono::microseconds(0));
    QTest::keyClick(window_.get(), Qt::Key_F2);
    QCoreApplication::processEvents();
  }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<SettingsStore> store_;
  Settings settings_;
  MtRandom random_{7};
  std::unique_ptr<TableLayout> layout_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<FrmMain> window_;
};

// Each iteration times `step` until the table is painted; what the events
// of the step do after that is timed apart as rest_us.
inline void TimeUntilTablePainted(benchmark::State& state, const std::function<void()>& step) {
  using Clock = std::chrono::steady_clock;
  Clock::duration afterTable{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    step();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const Clock::time_point tableShown = Clock::now();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    afterTable += Clock::now() - tableShown;
    state.SetIterationTime(std::chrono::duration<double>(tableShown - start).count());
  }
  state.counters["rest_us"] =
      benchmark::Counter(std::chrono::duration<double, std::micro>(afterTable).count(),
                         benchmark::Counter::kAvgIterations);
}

}  // namespace tavik
