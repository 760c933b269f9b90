#pragma once
// FrmJoinCode: joins a friend's game across the internet by the code his
// window shows, such as 7-48213, and with the player's own name. Join is
// pressed once something is typed; the code's form is checked after, with a
// message that says what a code looks like.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace tavik {

struct CodeChoices {
  QString code;
  QString name;
};

class FrmJoinCode : public QDialog {
  Q_OBJECT
 public:
  FrmJoinCode(const CodeChoices& choices, QWidget* parent = nullptr);
  CodeChoices Choices() const;

 private:
  QLineEdit* txtCode_;
  QLineEdit* txtName_;
  QPushButton* cmdJoin_;
};

}  // namespace tavik
