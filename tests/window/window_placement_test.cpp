// Where the main window opens for a stored placement on a given screen, and
// what it stores when it closes. Screens are given as the logical pixels Qt
// reports: a 2560 x 1600 screen at scale factor 2 is 1280 x 800.

#include "window/window_placement.h"

#include <gtest/gtest.h>

#include <QtMath>
#include <ostream>
#include <string>

namespace tavik {

void PrintTo(const ScreenFit& f, std::ostream* os) {
  *os << "{zoom " << f.smallestZoom << ", minimum " << f.minimumClient.width() << "x"
      << f.minimumClient.height() << ", new player " << f.newPlayerClient.width() << "x"
      << f.newPlayerClient.height() << "}";
}

void PrintTo(const OpeningPlacement& p, std::ostream* os) {
  *os << "{position ";
  if (p.position) {
    *os << p.position->x() << "," << p.position->y();
  } else {
    *os << "none";
  }
  *os << ", client " << p.clientSize.width() << "x" << p.clientSize.height() << ", outer "
      << p.outerSize.width() << "x" << p.outerSize.height() << ", maximized " << p.maximized << "}";
}

namespace {

// The smallest client area: the smallest table of 71 x 96 cards (607 x 471)
// with a menu and a status bar.
constexpr QSize kMinimumClient(607, 520);
// A new player's window: cards 1.5 times their size.
constexpr QSize kNewPlayerClient(1259, 759);

// 1280 x 800 at scale 1 with a 24-pixel panel at the bottom.
const ScreenArea kPlainScreen{{1280, 800}, {0, 0, 1280, 776}};
// 1920 x 1200 at 1.25: 1536 x 960, with a 30-pixel panel at the bottom.
const ScreenArea kQuarterScaledScreen{{1536, 960}, {0, 0, 1536, 930}};
// 2560 x 1600 at 2: 1280 x 800, with a 32-pixel panel at the top.
const ScreenArea kDoubledScreen{{1280, 800}, {0, 32, 1280, 768}};
// 1280 x 800 at 1 with a 64-pixel dock on the left.
const ScreenArea kDockedScreen{{1280, 800}, {64, 0, 1216, 800}};
// 1024 x 768 at 2: 512 x 384, too small for the smallest table.
const ScreenArea kTinyScreen{{512, 384}, {0, 0, 512, 384}};

struct OpeningCase {
  const char* what;
  StoredPlacement stored;
  ScreenArea screen;
  OpeningPlacement expected;
};

class OpeningTest : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningTest, StoredPlacementOpensInsideTheAvailableArea) {
  EXPECT_EQ(OpeningFor(GetParam().stored, GetParam().screen, kMinimumClient, kNewPlayerClient),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, OpeningTest,
    // clang-format off
    ::testing::Values(
        OpeningCase{"FitsAndOpensAsStored", {false, 600, 450, 10500, 8400}, kPlainScreen,
                    {QPoint(40, 30), {700, 560}, {700, 560}, false}},
        OpeningCase{"FillsTheAvailableAreaExactly", {false, 0, 0, 19200, 11640}, kPlainScreen,
                    {QPoint(0, 0), {1280, 776}, {1280, 776}, false}},
        OpeningCase{"OddFormUnitsRoundToPixels", {false, 607, 442, 10507, 8392}, kPlainScreen,
                    {QPoint(40, 29), {700, 559}, {700, 559}, false}},
        OpeningCase{"LargerThanTheScreenShrinksToIt", {false, 150, 300, 28800, 18000},
                    kPlainScreen, {QPoint(0, 0), {1280, 776}, {1280, 776}, false}},
        OpeningCase{"PastTheRightAndBottomMovesBack", {false, 15000, 7500, 12000, 9000},
                    kPlainScreen, {QPoint(480, 176), {800, 600}, {800, 600}, false}},
        // The window stored at scale 1 on a 1920 x 1200 screen, now doubled.
        OpeningCase{"TallerThanTheDoubledScreen", {false, 0, 0, 28800, 18000}, kDoubledScreen,
                    {QPoint(0, 32), {1280, 768}, {1280, 768}, false}},
        OpeningCase{"FitsTheDoubledScreenAsStored", {false, 1500, 750, 13500, 9000},
                    kDoubledScreen, {QPoint(100, 50), {900, 600}, {900, 600}, false}},
        OpeningCase{"LargerThanTheQuarterScaledScreen", {false, 1500, 750, 24000, 15000},
                    kQuarterScaledScreen, {QPoint(0, 0), {1536, 930}, {1536, 930}, false}},
        OpeningCase{"FitsTheQuarterScaledScreenAsStored", {false, 3000, 450, 18000, 13500},
                    kQuarterScaledScreen, {QPoint(200, 30), {1200, 900}, {1200, 900}, false}},
        OpeningCase{"UnderTheDockMovesRight", {false, 0, 450, 10500, 8400}, kDockedScreen,
                    {QPoint(64, 30), {700, 560}, {700, 560}, false}},
        // A stored edge off the screen gives the available area's edge.
        OpeningCase{"LeftNegative", {false, -15, 450, 10500, 8400}, kPlainScreen,
                    {QPoint(0, 30), {700, 560}, {700, 560}, false}},
        OpeningCase{"LeftAtTheScreenWidth", {false, 19200, 450, 10500, 8400}, kPlainScreen,
                    {QPoint(0, 30), {700, 560}, {700, 560}, false}},
        OpeningCase{"TopPastTheBottomUnderAPanel", {false, 600, 12000, 10500, 8400},
                    kDoubledScreen, {QPoint(40, 32), {700, 560}, {700, 560}, false}},
        OpeningCase{"BothEdgesOffLeaveThePlaceToTheSystem", {false, -1, -1, 28800, 18000},
                    kPlainScreen, {std::nullopt, {1280, 776}, {1280, 776}, false}},
        // No size stored: a new player's size, and no outer size to wait for.
        OpeningCase{"NothingStored", {false, -1, -1, 0, 0}, kPlainScreen,
                    {std::nullopt, {1259, 759}, {}, false}},
        OpeningCase{"NewPlayersSizeKeptInsideTheArea", {false, 1500, 750, 0, 0}, kPlainScreen,
                    {QPoint(21, 17), {1259, 759}, {}, false}},
        OpeningCase{"TooSmallASizeWaitsForTheTable", {false, 600, 450, 1500, 1500}, kPlainScreen,
                    {QPoint(40, 30), {607, 520}, {100, 100}, false}},
        OpeningCase{"ScreenSmallerThanTheTable", {false, 600, 450, 10500, 8400}, kTinyScreen,
                    {QPoint(0, 0), {607, 520}, {512, 384}, false}},
        OpeningCase{"MaximizedKeepsAFittingNormalPlacement", {true, 0, 0, 28800, 18000},
                    kDoubledScreen, {QPoint(0, 32), {1280, 768}, {1280, 768}, true}}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.what); });

// The table of 71 x 96 cards with the default spreads: the smallest one,
// the smallest that stands in the middle, and a menu and status bar of 52.
const TableSizes kTable{{607, 471}, {839, 471}, 52};

struct ScreenCase {
  const char* what;
  QRect available;  // logical pixels, no panel
  double ratio;
  ScreenFit expected;
};

class ScreenFitTest : public ::testing::TestWithParam<ScreenCase> {};

// Before the window is shown its frame is the common one, 4 pixels round and
// a 36-pixel title bar, in device pixels: at scale 2 it takes 2 and 18
// logical pixels. The smallest window with that frame always fits the
// screen; where the smallest table of whole cards cannot, the cards shrink
// by 32nds until it does.
TEST_P(ScreenFitTest, SmallestWindowWithItsFrameFitsTheScreen) {
  const ScreenCase& c = GetParam();
  const ScreenFit fit = FitScreen(c.available, c.ratio, kTable);
  EXPECT_EQ(fit, c.expected);
  const int frameWidth = qCeil(8 / c.ratio);
  const int frameHeight = qCeil(36 / c.ratio) + qCeil(4 / c.ratio);
  EXPECT_LE(fit.minimumClient.width() + frameWidth, c.available.width());
  EXPECT_LE(fit.minimumClient.height() + frameHeight, c.available.height());
  EXPECT_LE(fit.newPlayerClient.height() + frameHeight, c.available.height());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitTest,
    // clang-format off
    ::testing::Values(
        // 1366 x 768: whole cards up to scale 1, at 1.25 for a new player.
        ScreenCase{"Small_Scale1", {0, 0, 1366, 768}, 1, {1, {607, 523}, {1049, 641}}},
        // 910 x 512 holds 545 x 455 of table: 29/32.
        ScreenCase{"Small_Scale1_5", {0, 0, 910, 512}, 1.5, {0.90625, {551, 479}, {551, 479}}},
        ScreenCase{"Small_Scale2", {0, 0, 683, 384}, 2, {0.65625, {399, 362}, {399, 362}}},
        ScreenCase{"Small_Scale3", {0, 0, 455, 256}, 3, {0.375, {228, 229}, {228, 229}}},
        // 1920 x 1080: a new player's cards half as large again at scale 1.
        ScreenCase{"FullHd_Scale1", {0, 0, 1920, 1080}, 1, {1, {607, 523}, {1259, 759}}},
        ScreenCase{"FullHd_Scale1_5", {0, 0, 1280, 720}, 1.5, {1, {607, 523}, {1049, 641}}},
        // 960 x 540 less the frame leaves 469 of the 471 the table needs.
        ScreenCase{"FullHd_Scale2", {0, 0, 960, 540}, 2, {0.96875, {589, 509}, {589, 509}}},
        ScreenCase{"FullHd_Scale3", {0, 0, 640, 360}, 3, {0.59375, {361, 332}, {361, 332}}}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.what); });

// Once the window manager's own frame is known it replaces the common one:
// a thinner frame leaves whole cards on the doubled full-HD screen.
TEST(ScreenFit, KnownFrameReplacesTheCommonOne) {
  EXPECT_EQ(FitScreen({0, 0, 960, 540}, 2, kTable, QMargins(1, 12, 1, 1)).smallestZoom, 1);
  EXPECT_EQ(FitScreen({0, 0, 960, 540}, 2, kTable, QMargins()).minimumClient, QSize(607, 523));
}

TEST(WindowPlacement, StoresTheNormalFrameInFormUnits) {
  EXPECT_EQ(StoredFor(QRect(40, 30, 700, 560), false),
            (StoredPlacement{false, 600, 450, 10500, 8400}));
  EXPECT_EQ(StoredFor(QRect(-8, 0, 1296, 776), true),
            (StoredPlacement{true, -120, 0, 19440, 11640}));
}

// A placement that fits is stored again exactly as it was read.
TEST(WindowPlacement, FittingPlacementComesBackUnchanged) {
  const StoredPlacement stored{false, 1500, 750, 13500, 9000};
  const OpeningPlacement opening =
      OpeningFor(stored, kDoubledScreen, kMinimumClient, kNewPlayerClient);
  ASSERT_TRUE(opening.position);
  EXPECT_EQ(StoredFor(QRect(*opening.position, opening.outerSize), false), stored);
}

// The stored size is an outer size: once the window manager's frame is
// known, the client area gives up the frame's room, once.
TEST(WindowPlacement, OuterSizeWaitsForTheFrame) {
  WindowPlacement placement;
  placement.AwaitFrame({QPoint(40, 30), {700, 560}, {700, 560}, false});
  EXPECT_EQ(placement.NoteFrame(QMargins()), std::nullopt);
  EXPECT_EQ(placement.NormalFrame(QRect(40, 30, 700, 560)), QRect(40, 30, 700, 560));

  EXPECT_EQ(placement.NoteFrame(QMargins(4, 24, 4, 4)), QSize(692, 532));
  EXPECT_EQ(placement.NormalFrame(QRect(44, 54, 692, 532)), QRect(40, 30, 700, 560));
  EXPECT_EQ(placement.NoteFrame(QMargins(4, 24, 4, 4)), std::nullopt);
}

TEST(WindowPlacement, NothingStoredWaitsForNoSize) {
  WindowPlacement placement;
  placement.AwaitFrame({std::nullopt, {607, 520}, {}, false});
  EXPECT_EQ(placement.NoteFrame(QMargins(2, 20, 2, 2)), std::nullopt);
  EXPECT_EQ(placement.NormalFrame(QRect(10, 40, 607, 520)), QRect(8, 20, 611, 542));
}

}  // namespace
}  // namespace tavik
