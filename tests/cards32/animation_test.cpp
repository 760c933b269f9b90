// The four moving backs: every run ends, each frame is drawn over the back
// in the card's rectangle whatever was drawn before it, and the end of a run
// leaves the still back. Nothing else moves.
#include <gtest/gtest.h>

#include <set>

#include "cards32/cards32.h"
#include "surface.h"
#include "tests/support/param_names.h"

namespace {

using cards32_test::changedRect;
using cards32_test::Surface;

const std::set<int> kAnimatedBacks{56, 63, 64, 65};
constexpr int kLongestSensibleRun = 50;
const QRect kCard(6, 4, 71, 96);

class Animation : public ::testing::TestWithParam<double> {
 protected:
  Surface backAt(int back) {
    Surface surface(QSize(90, 110), GetParam());
    const int drawn = surface.paint(
        [&](QPainter* p) { return cdtDraw(p, kCard.x(), kCard.y(), back, 1, 0xffffff); });
    // Every code but 52 and 66 has a picture (faces, the empty place, backs).
    EXPECT_EQ(drawn != 0, back >= 0 && back <= 65 && back != 52) << back;
    return surface;
  }
  [[nodiscard]] int animate(Surface& surface, int back, int frame) {
    return surface.paint(
        [&](QPainter* p) { return cdtAnimate(p, back, kCard.x(), kCard.y(), frame); });
  }
  // Frames in a run: the first frame whose call returns zero.
  int runLength(int back) {
    Surface surface = backAt(back);
    int frame = 0;
    while (animate(surface, back, frame) != 0 && frame < kLongestSensibleRun) ++frame;
    return frame;
  }
  QRect cardInDevicePixels() const {
    return QRect(kCard.topLeft() * GetParam(), kCard.size() * GetParam());
  }
};

TEST_P(Animation, OnlyTheFourAnimatedBacksMove) {
  for (int code = 0; code <= 66; ++code) {
    if (kAnimatedBacks.count(code)) continue;
    Surface surface = backAt(code);
    const QImage before = surface.image;
    for (int frame : {0, 1, 5})
      EXPECT_EQ(animate(surface, code, frame), 0) << "code " << code << " frame " << frame;
    EXPECT_EQ(surface.image, before) << "code " << code;
  }
}

TEST_P(Animation, EveryRunEndsAfterSeveralFrames) {
  for (int back : kAnimatedBacks) {
    const int frames = runLength(back);
    EXPECT_GE(frames, 2) << back;
    EXPECT_LT(frames, kLongestSensibleRun) << back;
  }
}

TEST_P(Animation, FramesMoveSomethingInsideTheCardOnly) {
  for (int back : kAnimatedBacks) {
    const QImage still = backAt(back).image;
    std::set<size_t> distinctFrames;
    const int frames = runLength(back);
    for (int frame = 0; frame < frames; ++frame) {
      Surface surface = backAt(back);
      EXPECT_NE(animate(surface, back, frame), 0);
      const QRect changed = changedRect(still, surface.image);
      // Some frames are the resting picture itself and change nothing.
      EXPECT_TRUE(changed.isEmpty() || cardInDevicePixels().contains(changed))
          << back << " frame " << frame;
      distinctFrames.insert(qHashBits(surface.image.constBits(), surface.image.sizeInBytes()));
    }
    // A run that showed the same picture throughout would not be seen.
    EXPECT_GE(distinctFrames.size(), 2u) << back;
  }
}

// The table redraws a frame over a freshly drawn back as well as over the
// previous frame: both must give the same picture.
TEST_P(Animation, AFrameDoesNotDependOnThePreviousOne) {
  for (int back : kAnimatedBacks) {
    const int frames = runLength(back);
    for (int frame = 1; frame < frames; ++frame) {
      Surface overBack = backAt(back);
      EXPECT_NE(animate(overBack, back, frame), 0);
      Surface overFrames = backAt(back);
      for (int earlier : {0, frame - 1, frames - 1})
        EXPECT_NE(animate(overFrames, back, earlier), 0);
      EXPECT_NE(animate(overFrames, back, frame), 0);
      EXPECT_EQ(overFrames.image, overBack.image) << back << " frame " << frame;
    }
  }
}

TEST_P(Animation, TheEndOfARunLeavesTheStillBack) {
  for (int back : kAnimatedBacks) {
    const QImage still = backAt(back).image;
    const int frames = runLength(back);
    Surface surface = backAt(back);
    for (int frame = 0; frame < frames; ++frame) EXPECT_NE(animate(surface, back, frame), 0);
    EXPECT_EQ(animate(surface, back, frames), 0);
    EXPECT_EQ(surface.image, still) << back;
  }
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, Animation, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return tavik::testing::RatioName(info.param); });

}  // namespace
