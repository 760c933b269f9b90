#pragma once
// The options dialog's preview of a row: a face-down card, a face-up card over
// it at the face-down gap and a second face-up card at the face-up gap, drawn
// small into an image at the screen's pixel ratio inside a sunken frame.

#include <QFrame>
#include <QImage>
#include <array>

namespace tavik {

class GapPreview : public QFrame {
 public:
  explicit GapPreview(QWidget* parent = nullptr);

  // The preview card's height: a gap of g hundredths of a card is
  // g x 48 / 100 pixels, whole pixels only.
  static constexpr int kCardWidth = 35;
  static constexpr int kCardHeight = 48;
  static int GapPixels(int hundredths) { return hundredths * kCardHeight / 100; }

  // Draws the stack with back 0..11 and the gaps in pixels.
  void Draw(int back, std::array<int, 2> gapPixels);
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  int back_ = 0;
  std::array<int, 2> gapPixels_{};
};

}  // namespace tavik
