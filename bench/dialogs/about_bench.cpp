// The about box from its command to fully drawn: built, shown, laid out and
// painted once, as the first frame a person sees. Goal: under 50 ms.
//   build/bench/dialogs/dialogs_bench                    (pixel ratio 1)
//   QT_SCALE_FACTOR=2 build/bench/dialogs/dialogs_bench  (pixel ratio 2)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include "dialogs/frm_about.h"

namespace tavik {
namespace {

void BM_AboutBoxShown(benchmark::State& state) {
  for (auto _ : state) {
    FrmAbout about;
    about.show();
    QCoreApplication::processEvents();
    const QPixmap frame = about.grab();
    benchmark::DoNotOptimize(frame.cacheKey());
    about.close();
  }
  state.SetLabel("pixel ratio " + std::to_string(qApp->devicePixelRatio()));
}
BENCHMARK(BM_AboutBoxShown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavik
