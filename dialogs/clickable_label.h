#pragma once
// The clickable labels of the options dialog, under their pictures: a click
// on the words counts like a click on the picture.

#include <QLabel>
#include <functional>

namespace tavik {

// A label that clicks on a release over it, and once more on a double click.
class ClickableLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // Runs on every click.
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace tavik
