#pragma once
// The clickable pictures of the options dialog. Each press counts
// as one click, also when two presses arrive as a double click, so a double
// click on a picture moves its choice on by two. A picture takes the focus
// and Space clicks it, so the keyboard alone can change every choice.

#include <QAbstractButton>
#include <QImage>

namespace tavik {

class PictureButton : public QAbstractButton {
 public:
  // A framed picture stands on a push button's face, which shows it can be
  // pressed, and takes the button's hover, press and focus looks; its line
  // drawing is inked in the button's text colour, so it reads on a light or
  // a dark desktop. An unframed one is drawn as it is, filling the button.
  explicit PictureButton(QWidget* parent = nullptr, bool framed = false);
  void SetPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void PaintFace(QPainter& painter);

  QImage picture_;
  bool framed_;
  // The second press of a double click arrives as a double click: it counts
  // as a click when its button is released.
  bool pendingDoubleClick_ = false;
};

}  // namespace tavik
