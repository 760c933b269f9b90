// Cards that grow with the window: the zoom factor a client area gets, the
// virtual table it shows and where a click lands on it.
#include <gtest/gtest.h>

#include "board/table_zoom.h"
#include "tests/support/param_names.h"

namespace tavik {
namespace {

// The smallest table for 71 x 96 cards with the default row spreads.
constexpr QSize kSmallest(607, 471);

struct ZoomCase {
  QSize client;
  double zoom;
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
  *os << "client " << c.client.width() << " x " << c.client.height();
}

class ZoomFactorTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomFactorTest, LargestStepWhoseVirtualTableStillHoldsTheSmallestTable) {
  EXPECT_EQ(ZoomFactor(GetParam().client, kSmallest), GetParam().zoom);
}

// Each step's threshold is the smallest table times the step, whole pixels up.
INSTANTIATE_TEST_SUITE_P(
    ClientSizes, ZoomFactorTest,
    ::testing::Values(ZoomCase{{607, 471}, 1},      // the smallest window: the usual table
                      ZoomCase{{500, 400}, 1},      // smaller still: the table is cut, not shrunk
                      ZoomCase{{758, 589}, 1},      // 758.75 wide needed for 1.25
                      ZoomCase{{759, 589}, 1.25},   // 758.75 x 588.75
                      ZoomCase{{910, 707}, 1.25},   // 910.5 wide needed for 1.5
                      ZoomCase{{911, 707}, 1.5},    // 910.5 x 706.5
                      ZoomCase{{1063, 825}, 1.75},  // 1062.25 x 824.25
                      ZoomCase{{1214, 942}, 2},     // exactly twice
                      ZoomCase{{1214, 941}, 1.75},
                      ZoomCase{{1920, 1030}, 2},  // a maximised full-HD window
                      ZoomCase{{1920, 1177}, 2},  // 1177.5 high needed for 2.5
                      ZoomCase{{1920, 1178}, 2.5},
                      ZoomCase{{1821, 1413}, 3},  // exactly three times
                      ZoomCase{{3840, 2160}, 3},  // never more than 3
                      ZoomCase{{3000, 500}, 1},   // wide but low: the height decides
                      ZoomCase{{700, 2000}, 1}),  // high but narrow: the width decides
    testing::PrintedName());

TEST(ZoomedTable, VirtualTableIsTheClientAreaDividedInWholePixels) {
  EXPECT_EQ(ZoomedTableSize(QSize(607, 471), 1), QSize(607, 471));
  EXPECT_EQ(ZoomedTableSize(QSize(1920, 1030), 2), QSize(960, 515));
  EXPECT_EQ(ZoomedTableSize(QSize(1063, 825), 1.75), QSize(607, 471));  // 607.43 x 471.43
  EXPECT_EQ(ZoomedTableSize(QSize(1001, 751), 1.25), QSize(800, 600));  // 800.8 x 600.8
}

TEST(ZoomedTable, ClickLandsOnTheNearestVirtualPixelHalvesToEven) {
  EXPECT_EQ(ZoomedTablePoint(QPointF(301, 199), 2), QPoint(150, 100));     // 150.5, 99.5
  EXPECT_EQ(ZoomedTablePoint(QPointF(303, 201), 2), QPoint(152, 100));     // 151.5, 100.5
  EXPECT_EQ(ZoomedTablePoint(QPointF(100.5, 151), 1.5), QPoint(67, 101));  // 67, 100.67
  EXPECT_EQ(ZoomedTablePoint(QPointF(976.5, 400.5), 1.5), QPoint(651, 267));
  EXPECT_EQ(ZoomedTablePoint(QPointF(10.4, 10.6), 1), QPoint(10, 11));
}

}  // namespace
}  // namespace tavik
