// The leak check's own check: with TAVIK_LEAK_CANARY set, one object is
// leaked from a queued lambda and one from a slot, where every frame above
// the allocation is Qt's event loop. The sanitizer run must then fail with
// both leaks named; a suppression wide enough to hide them would hide the
// program's own leaks from every slot, timer and event handler too.
//   TAVIK_LEAK_CANARY=1 ctest --test-dir build-asan -R leak_canary --output-on-failure
// Without the variable the test is skipped and the sanitizer run stays green.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

namespace {

// Made by the calls below and never freed: nothing keeps a pointer to it.
struct LeakCanary {
  char feathers[40];
};

[[gnu::noinline]] void LeakFromQueuedLambda() {
  new LeakCanary{"from a QTimer::singleShot lambda"};
}

[[gnu::noinline]] void LeakFromSlot() { new LeakCanary{"from a slot"}; }

TEST(LeakCanary, LeaksFromTheEventLoop) {
  if (qEnvironmentVariableIsEmpty("TAVIK_LEAK_CANARY"))
    GTEST_SKIP() << "TAVIK_LEAK_CANARY is not set";
  QTimer::singleShot(0, [] { LeakFromQueuedLambda(); });
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &timer, [] { LeakFromSlot(); });
  timer.start(0);
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
