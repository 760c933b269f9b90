// Every face can be told from every other, at the table's size and at the
// dialogs' preview size, and a selected card cannot be mistaken for a plain
// one. An ace, a pip card and a court card look like their pictures in
// reference/ (TAVIK_WRITE_REFERENCES=1 writes them anew: see
// tests/support/reference_image.h).
#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "cards32/cards32.h"
#include "surface.h"
#include "tests/support/card_codes.h"
#include "tests/support/reference_image.h"

namespace {

using cards32_test::differingPixels;
using cards32_test::Surface;
using tavik::testing::Card;

QImage face(int code, int mode, QSize size, double ratio = 1.0) {
  Surface surface(size, ratio);
  const auto draw = [&](QPainter* p) {
    return cdtDrawExt(p, 0, 0, size.width(), size.height(), code, mode, 0xffffff);
  };
  EXPECT_NE(surface.paint(draw), 0) << code;
  return surface.image;
}

// The sizes the program draws faces at.
struct FaceSize {
  const char* name;
  QSize size;
};
void PrintTo(const FaceSize& s, std::ostream* out) {
  *out << s.name << " " << s.size.width() << "x" << s.size.height();
}

class Faces : public ::testing::TestWithParam<FaceSize> {};

TEST_P(Faces, EveryFaceDiffersFromEveryOther) {
  const QSize size = GetParam().size;
  std::vector<QImage> faces;
  for (int code = 0; code < 52; ++code) faces.push_back(face(code, 0, size));
  for (int a = 0; a < 52; ++a)
    for (int b = a + 1; b < 52; ++b) EXPECT_NE(faces[a], faces[b]) << a << " and " << b;
}

TEST_P(Faces, TheSelectedLookChangesMostOfTheCard) {
  const QSize size = GetParam().size;
  const int area = size.width() * size.height();
  for (int code = 0; code < 52; ++code) {
    const int changed = differingPixels(face(code, 0, size), face(code, 2, size));
    EXPECT_GT(changed, area / 2) << "code " << code;
  }
}

TEST_P(Faces, ModesOtherThanSelectedDrawThePlainFace) {
  const QSize size = GetParam().size;
  for (int code : {0, 25, 51}) {
    EXPECT_EQ(face(code, 1, size), face(code, 0, size)) << code;
    EXPECT_EQ(face(code, 7, size), face(code, 0, size)) << code;
  }
}

INSTANTIATE_TEST_SUITE_P(TableAndPreview, Faces,
                         ::testing::Values(FaceSize{"Table", QSize(71, 96)},
                                           FaceSize{"Preview", QSize(35, 48)}),
                         [](const ::testing::TestParamInfo<FaceSize>& info) {
                           return std::string(info.param.name);
                         });

// Red suits are drawn red and black suits dark: the colour is half of what
// a player reads from a card.
TEST(FaceColours, SuitsFollowTheCodeModFour) {
  auto reddest = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        count += c.red() > 150 && c.green() < 80 && c.blue() < 80;
      }
    return count;
  };
  for (int rank = 0; rank < 10; ++rank)
    for (int suit = 0; suit < 4; ++suit) {
      const int red = reddest(face(rank * 4 + suit, 0, QSize(71, 96)));
      const bool redSuit = suit == 1 || suit == 2;
      if (redSuit)
        EXPECT_GT(red, 40) << "rank " << rank << " suit " << suit;
      else
        EXPECT_EQ(red, 0) << "rank " << rank << " suit " << suit;
    }
}

const QSize kTableCard(71, 96);

QString ReferencePath(const char* name) {
  return QStringLiteral(TAVIK_CARD_REFERENCES "/%1.png").arg(QLatin1String(name));
}

struct ReferenceFace {
  const char* name;  // of the picture in reference/
  int code;
  double ratio;
};
void PrintTo(const ReferenceFace& f, std::ostream* out) { *out << f.name; }

// Suit 0 is clubs, 2 hearts, 3 spades.
const ReferenceFace kReferenceFaces[] = {
    {"ace-of-spades-ratio1", Card(1, 3), 1.0},   {"ace-of-spades-ratio2", Card(1, 3), 2.0},
    {"seven-of-hearts-ratio1", Card(7, 2), 1.0}, {"seven-of-hearts-ratio2", Card(7, 2), 2.0},
    {"king-of-clubs-ratio1", Card(13, 0), 1.0},  {"king-of-clubs-ratio2", Card(13, 0), 2.0},
};

class FaceReferences : public ::testing::TestWithParam<ReferenceFace> {};

TEST_P(FaceReferences, LooksLikeItsPicture) {
  const ReferenceFace& f = GetParam();
  tavik::testing::ExpectMatchesReference(face(f.code, 0, kTableCard, f.ratio),
                                         ReferencePath(f.name));
}

INSTANTIATE_TEST_SUITE_P(AcePipsCourt, FaceReferences, ::testing::ValuesIn(kReferenceFaces),
                         [](const ::testing::TestParamInfo<ReferenceFace>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

// The comparison's tolerance is no wider than a card: the card next to each
// reference card in rank, or the same rank in another suit, does not pass for it.
TEST(FaceReferenceTolerance, AnotherCardDoesNotPass) {
  if (tavik::testing::WritingReferences()) GTEST_SKIP() << "writing the references";
  const struct {
    int code;
    const char* reference;
  } kOthers[] = {
      {Card(2, 3), "ace-of-spades-ratio1"},   {Card(1, 0), "ace-of-spades-ratio1"},
      {Card(8, 2), "seven-of-hearts-ratio1"}, {Card(6, 2), "seven-of-hearts-ratio2"},
      {Card(7, 1), "seven-of-hearts-ratio1"}, {Card(12, 0), "king-of-clubs-ratio1"},
      {Card(11, 0), "king-of-clubs-ratio2"},  {Card(13, 3), "king-of-clubs-ratio1"},
  };
  for (const auto& other : kOthers) {
    const QImage reference(ReferencePath(other.reference));
    ASSERT_FALSE(reference.isNull()) << other.reference;
    const double ratio = reference.width() / double(kTableCard.width());
    const QImage drawn = face(other.code, 0, kTableCard, ratio);
    EXPECT_GT(tavik::testing::ReferenceMismatch(drawn, reference),
              tavik::testing::StrayAllowed(drawn))
        << "code " << other.code << " passes for " << other.reference;
  }
}

}  // namespace
