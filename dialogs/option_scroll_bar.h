#pragma once
// The options dialog's scroll bars. Unlike a plain Qt scroll bar, each takes
// the focus, by Tab in the dialog's order and by a click, so the keyboard
// alone sets every value with the keys of the platform's scroll bars: Left
// and Up move it one step toward its start, Right and Down one step toward
// its end, Page Up and Page Down by its large step, Home and End to its ends.
// The thumb of the bar that has the focus is framed, as a picture with the
// focus is.

#include <QScrollBar>

namespace tavik {

class OptionScrollBar : public QScrollBar {
 public:
  explicit OptionScrollBar(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tavik
