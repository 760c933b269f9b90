// The table told in words costs a sighted player nothing, and a listener
// little: a cursor move with a key and a full redraw of the table, timed from
// the key (or the redraw) until the window has painted what changed, with
// nobody listening, with an assistive technology listening, and with Speak
// the Game on (a voice that says nothing). The words, the focus and the
// announcements come after the paint: timed apart as rest_us.
// Offscreen Qt hands its accessibility events to no bridge, so the time an
// assistive technology takes to fetch them is not in here:
// bench/latency/a11y_run.sh under an AT-SPI bus measures that.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QTest>

#include <functional>
#include <memory>

#include "bench/table/dealt_window.h"
#include "board/table_widget.h"
#include "telling/speaker.h"
#include "telling/table_narration.h"
#include "window/frm_main.h"

namespace tavik {
namespace {

enum Listener { kNobody, kAssistiveTechnology, kSpeech };

class SilentVoice final : public SpeechVoice {
 public:
  void Say(const std::string&) override { Finished(); }
};

// Player 1 on the keyboard against the computer, dealt, in the main window;
// `step` is timed until the table is painted, the rest apart.
void TimeNarrated(benchmark::State& state, const std::function<void(FrmMain&)>& step) {
  const auto listener = static_cast<Listener>(state.range(0));
  DealtWindow dealt(state, {{"Settings", "Controls", "5"}});
  FrmMain& window = dealt.Window();
  if (listener == kAssistiveTechnology) QAccessible::setActive(true);
  if (listener == kSpeech)
    window.findChild<TableNarration*>()->SetSpeaker(
        std::make_unique<Speaker>(std::make_unique<SilentVoice>()));
  dealt.ShowDealt(state);
  TimeUntilTablePainted(state, [&] { step(window); });
  window.close();
  QAccessible::setActive(false);
}

// Player 1's Right key: round the middle row, his draw pile and both play piles.
void BM_CursorKey(benchmark::State& state) {
  TimeNarrated(state, [](FrmMain& window) {
    QTest::keyClick(&window.Table(), Qt::Key_6, Qt::KeypadModifier);
  });
}

void BM_FullRedraw(benchmark::State& state) {
  TimeNarrated(state, [](FrmMain& window) { window.Session().RedrawTable(); });
}

BENCHMARK(BM_CursorKey)
    ->ArgName("listener")
    ->Arg(kNobody)
    ->Arg(kAssistiveTechnology)
    ->Arg(kSpeech)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FullRedraw)
    ->ArgName("listener")
    ->Arg(kNobody)
    ->Arg(kAssistiveTechnology)
    ->Arg(kSpeech)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tavik
