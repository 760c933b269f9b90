// Every call the card library cannot carry out answers zero and leaves the
// surface as it was: codes without a picture, a painter that is not painting,
// a size with no area, and frames of a run that does not exist.
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "cards32/cards32.h"
#include "surface.h"
#include "tests/support/param_names.h"

namespace {

using cards32_test::Surface;

enum class Call { Draw, DrawExt, Animate };
enum class Painter { None, Idle, Active };

struct NothingCase {
  const char* what;
  Call call;
  Painter painter;
  int code;  // the card, or the back for cdtAnimate
  int mode = 0;
  QSize size{35, 48};  // cdtDrawExt only
  int frame = 0;       // cdtAnimate only
};

std::ostream& operator<<(std::ostream& out, const NothingCase& c) { return out << c.what; }

int CallLibrary(const NothingCase& c, QPainter* painter) {
  switch (c.call) {
    case Call::Draw: return cdtDraw(painter, 10, 10, c.code, c.mode, 0xffffff);
    case Call::DrawExt:
      return cdtDrawExt(painter, 10, 10, c.size.width(), c.size.height(), c.code, c.mode, 0xffffff);
    case Call::Animate: return cdtAnimate(painter, c.code, 10, 10, c.frame);
  }
  return -1;
}

const NothingCase kCases[] = {
    // Codes without a picture, by every call.
    {"draw code -1", Call::Draw, Painter::Active, -1},
    {"draw code 52", Call::Draw, Painter::Active, 52},
    {"draw code 66", Call::Draw, Painter::Active, 66},
    {"draw code 1000", Call::Draw, Painter::Active, 1000},
    {"scaled code -1", Call::DrawExt, Painter::Active, -1, 1},
    {"scaled code 52", Call::DrawExt, Painter::Active, 52, 1},
    {"scaled code 66", Call::DrawExt, Painter::Active, 66, 1},
    {"scaled code 1000", Call::DrawExt, Painter::Active, 1000, 1},
    {"animate code -1", Call::Animate, Painter::Active, -1},
    {"animate code 52", Call::Animate, Painter::Active, 52},
    {"animate code 66", Call::Animate, Painter::Active, 66},
    {"animate code 1000", Call::Animate, Painter::Active, 1000},
    // No painter, or one that is not painting, by every call.
    {"draw without painter", Call::Draw, Painter::None, 0},
    {"draw with idle painter", Call::Draw, Painter::Idle, 0},
    {"scaled without painter", Call::DrawExt, Painter::None, 0},
    {"scaled with idle painter", Call::DrawExt, Painter::Idle, 0},
    {"animate without painter", Call::Animate, Painter::None, 56},
    {"animate with idle painter", Call::Animate, Painter::Idle, 56},
    // Sizes with no area.
    {"zero width", Call::DrawExt, Painter::Active, 4, 0, {0, 48}},
    {"negative height", Call::DrawExt, Painter::Active, 4, 0, {35, -5}},
    {"negative width", Call::DrawExt, Painter::Active, 4, 0, {-1, 48}},
    {"zero height", Call::DrawExt, Painter::Active, 4, 0, {35, 0}},
    {"zero by zero", Call::DrawExt, Painter::Active, 4, 0, {0, 0}},
    {"empty place zero width", Call::DrawExt, Painter::Active, 53, 1, {0, 48}},
    {"back negative height", Call::DrawExt, Painter::Active, 54, 1, {35, -5}},
    // Frames before the start of a run, on each of the four moving backs.
    {"back 56 frame -1", Call::Animate, Painter::Active, 56, 0, {}, -1},
    {"back 63 frame -1", Call::Animate, Painter::Active, 63, 0, {}, -1},
    {"back 64 frame -1", Call::Animate, Painter::Active, 64, 0, {}, -1},
    {"back 65 frame -1", Call::Animate, Painter::Active, 65, 0, {}, -1},
    {"back 56 frame -100", Call::Animate, Painter::Active, 56, 0, {}, -100},
};

class DrawsNothing : public ::testing::TestWithParam<std::tuple<NothingCase, double>> {};

TEST_P(DrawsNothing, AnswersZeroAndLeavesTheSurface) {
  // Named apart, not as a structured binding, which lambdas cannot capture in
  // every compiler this builds with.
  const NothingCase& c = std::get<0>(GetParam());
  const double ratio = std::get<1>(GetParam());
  Surface surface(QSize(180, 240), ratio);
  // A frame is drawn over its back: the back is there first.
  const bool overABack = c.call == Call::Animate && c.code >= cards32::kFirstBack &&
                         c.code < cards32::kFirstBack + cards32::kBackCount;
  if (overABack && c.painter == Painter::Active) {
    ASSERT_NE(surface.paint([&](QPainter* p) { return cdtDraw(p, 10, 10, c.code, 1, 0xffffff); }),
              0);
  }
  const QImage before = surface.image;
  switch (c.painter) {
    case Painter::None: EXPECT_EQ(CallLibrary(c, nullptr), 0); break;
    case Painter::Idle: {
      QPainter idle;
      EXPECT_EQ(CallLibrary(c, &idle), 0);
      break;
    }
    case Painter::Active:
      EXPECT_EQ(surface.paint([&](QPainter* p) { return CallLibrary(c, p); }), 0);
      break;
  }
  EXPECT_EQ(surface.image, before);
}

INSTANTIATE_TEST_SUITE_P(EveryCase, DrawsNothing,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                           return tavik::testing::WordsName(std::get<0>(info.param).what) + "At" +
                                  tavik::testing::RatioName(std::get<1>(info.param));
                         });

}  // namespace
