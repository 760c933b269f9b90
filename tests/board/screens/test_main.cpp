// The table moved between screens of different scales, offscreen: the
// platform shows three screens side by side at device pixel ratios 1, 1.5
// and 2 (screens.json).
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TAVIK_SCREENS_FILE);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
