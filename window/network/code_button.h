#pragma once
// The status bar's button that copies the code a host waiting for his
// friend reads to him, so that it can be pasted into a chat as well: shown
// only while there is a code, named with it for a screen reader, and pressed
// with Alt+Y too, so that the table keeps the keyboard.

#include <QPushButton>
#include <QString>

namespace tavik {

class CodeButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CodeButton(QWidget* parent = nullptr);
  // "" hides the button.
  void Show(const QString& code);

 private:
  void Copy();

  QString code_;
};

}  // namespace tavik
