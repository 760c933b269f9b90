// Goals: the 64 pictures of a game (52 faces, 12 backs) rendered cold in
// under 30 ms at ratio 1 and 100 ms at ratio 2; a cached card drawn in
// under 10 microseconds.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "cards32/cards32.h"

namespace {

// The table's own kind of surface: an opaque image at the screen's ratio.
QImage tableSurface(double ratio) {
  QImage image(QSize(800, 600) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(0, 128, 0));
  return image;
}

double ratioOf(const benchmark::State& state) { return static_cast<double>(state.range(0)); }

// False when a card was not drawn: a time without it would be no figure.
bool drawWholeSet(QPainter& painter) {
  bool whole = true;
  for (int code = 0; code < 52; ++code)
    whole &= cdtDraw(&painter, (code % 13) * 60, (code / 13) * 100, code, 0, 0xffffff) != 0;
  for (int back = 0; back < 12; ++back)
    whole &= cdtDraw(&painter, back * 60, 450, cards32::kFirstBack + back, 1, 0xffffff) != 0;
  return whole;
}

void BM_WholeSetCold(benchmark::State& state) {
  QImage surface = tableSurface(ratioOf(state));
  QPainter painter(&surface);
  for (auto _ : state) {
    state.PauseTiming();
    cdtTerm();
    state.ResumeTiming();
    if (!drawWholeSet(painter)) {
      state.SkipWithError("a card was not drawn");
      break;
    }
  }
  cdtTerm();
}
BENCHMARK(BM_WholeSetCold)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CachedDraw(benchmark::State& state) {
  const int code = static_cast<int>(state.range(1));
  const int mode = code >= cards32::kFirstBack ? 1 : 0;
  QImage surface = tableSurface(ratioOf(state));
  QPainter painter(&surface);
  if (cdtDraw(&painter, 100, 100, code, mode, 0xffffff) == 0)
    state.SkipWithError("the card is not drawn");
  for (auto _ : state) benchmark::DoNotOptimize(cdtDraw(&painter, 100, 100, code, mode, 0xffffff));
  cdtTerm();
}
// A face and a back, each at both ratios.
BENCHMARK(BM_CachedDraw)
    ->Args({1, 30})
    ->Args({2, 30})
    ->Args({1, 58})
    ->Args({2, 58})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
