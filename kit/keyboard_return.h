#pragma once
// KeyboardReturn: held while a dialog or message box is open.

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tavik {

// Gives the keyboard back, once a dialog has closed, to the window that had
// it when the dialog opened: not every window system does (none does without
// a window manager), and the players' keys need it.
class KeyboardReturn {
 public:
  explicit KeyboardReturn(QWidget* fallback) : opener_(QApplication::activeWindow()) {
    if (opener_ == nullptr || !opener_->isVisible()) opener_ = fallback;
  }
  ~KeyboardReturn() {
    if (opener_) opener_->activateWindow();
  }
  KeyboardReturn(const KeyboardReturn&) = delete;
  KeyboardReturn& operator=(const KeyboardReturn&) = delete;

 private:
  QPointer<QWidget> opener_;
};

}  // namespace tavik
