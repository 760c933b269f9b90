#pragma once
// A drawing compared with a reference picture kept beside its test.
//
// Two pictures match when every pixel of each has nearly the colours found
// at or next to its place in the other, but for a handful: a change of
// antialiasing moves edges by a fraction of a pixel and shades them anew,
// while a wrong rank, pip, figure or name changes whole shapes.
//
// The references are written, never updated by a test run: a person who
// changed a drawing on purpose runs the test with TAVIK_WRITE_REFERENCES=1,
// which writes every reference it compares with and skips the comparison,
// looks at the new pictures and commits them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <algorithm>
#include <string>

namespace tavik::testing {

// How far a colour may lie outside the colours around its place in the
// other picture and still count as theirs.
inline constexpr int kColourMargin = 24;
// Pixels allowed to match nothing, per 10,000: as many as a card face
// drawn without any antialiasing at all needs. A picture with fewer edges
// for its size, like a table of small cards on green, asks for fewer.
inline constexpr int kStrayPerTenThousand = 50;

inline bool WritingReferences() { return !qEnvironmentVariableIsEmpty("TAVIK_WRITE_REFERENCES"); }

// Pixels of `image` whose colour lies outside the range, channel by channel,
// of the colours in the 3 x 3 neighbourhood of the same place in `other`.
// An edge antialiased another way, or not at all, shades its pixels between
// the colours on either side of it and so stays inside; inside a shape the
// range is one colour, and a shape that is not there shows.
inline int Unmatched(const QImage& image, const QImage& other) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
      for (int oy = std::max(0, y - 1); oy <= std::min(other.height() - 1, y + 1); ++oy)
        for (int ox = std::max(0, x - 1); ox <= std::min(other.width() - 1, x + 1); ++ox) {
          const QRgb around = other.pixel(ox, oy);
          const int channels[3] = {qRed(around), qGreen(around), qBlue(around)};
          for (int c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], channels[c]);
            high[c] = std::max(high[c], channels[c]);
          }
        }
      const QRgb pixel = image.pixel(x, y);
      const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
      bool inside = true;
      for (int c = 0; c < 3; ++c)
        inside = inside && channels[c] >= low[c] - kColourMargin &&
                 channels[c] <= high[c] + kColourMargin;
      count += !inside;
    }
  return count;
}

// Pixels that match nothing, either way; -1 when the sizes differ.
inline int ReferenceMismatch(const QImage& drawn, const QImage& reference) {
  if (drawn.size() != reference.size()) return -1;
  const QImage a = drawn.convertToFormat(QImage::Format_RGB32);
  const QImage b = reference.convertToFormat(QImage::Format_RGB32);
  return std::max(Unmatched(a, b), Unmatched(b, a));
}

inline int StrayAllowed(const QImage& image, int perTenThousand = kStrayPerTenThousand) {
  return image.width() * image.height() * perTenThousand / 10000;
}

// The drawing against the PNG at `path`, or, when writing references, the
// drawing written there and the test skipped.
inline void ExpectMatchesReference(const QImage& drawn, const QString& path,
                                   int strayPerTenThousand = kStrayPerTenThousand) {
  if (WritingReferences()) {
    ASSERT_TRUE(drawn.save(path, "PNG")) << "cannot write " << path.toStdString();
    GTEST_SKIP() << "wrote " << path.toStdString() << ": look at it before committing it";
  }
  const QImage reference(path);
  ASSERT_FALSE(reference.isNull())
      << "no reference picture " << path.toStdString() << " (TAVIK_WRITE_REFERENCES=1 writes it)";
  const int mismatch = ReferenceMismatch(drawn, reference);
  ASSERT_NE(mismatch, -1) << "drawn " << drawn.width() << " x " << drawn.height() << ", reference "
                          << reference.width() << " x " << reference.height();
  const int allowed = StrayAllowed(drawn, strayPerTenThousand);
  if (mismatch > allowed) {
    const QString kept = QDir::temp().filePath("drawn-" + QFileInfo(path).fileName());
    drawn.save(kept, "PNG");
    ADD_FAILURE() << mismatch << " pixels differ from " << path.toStdString() << " (at most "
                  << allowed << "); the drawing is kept in " << kept.toStdString();
  }
}

}  // namespace tavik::testing
