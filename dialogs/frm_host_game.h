#pragma once
// FrmHostGame: before this machine hosts a network game, the player's name
// that the other side sees and the port to listen on. OK hosts, Cancel
// hosts nothing.

#include <QDialog>
#include <QString>
#include <cstdint>

class QLineEdit;
class QSpinBox;

namespace tavik {

struct HostChoices {
  QString name;
  uint16_t port = 0;
};

class FrmHostGame : public QDialog {
  Q_OBJECT
 public:
  FrmHostGame(const HostChoices& choices, QWidget* parent = nullptr);
  HostChoices Choices() const;

 private:
  QLineEdit* txtName_;
  QSpinBox* txtPort_;
};

}  // namespace tavik
