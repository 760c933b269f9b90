#pragma once
// FrmJoinGame: joins a game that another machine hosts. The games found on
// the network are listed by host name and address; choosing one fills in its
// address and port, which may also be typed. The player types the host's
// four-digit code and his own name, and Join asks to join.

#include <QDialog>
#include <QString>
#include <cstdint>

class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace tavik {

struct JoinChoices {
  QString address;
  uint16_t port = 0;
  QString code;
  QString name;
};

struct FoundGame {
  QString hostName;
  QString address;
  uint16_t port = 0;
};

class FrmJoinGame : public QDialog {
  Q_OBJECT
 public:
  FrmJoinGame(const JoinChoices& choices, QWidget* parent = nullptr);
  JoinChoices Choices() const;
  // A game announced on the network; one already listed is not listed
  // again, and the list holds 50 at most.
  void AddFoundGame(const FoundGame& game);

 private:
  void UseFoundGame(int row);
  // Join is pressed only with an address and four digits.
  void UpdateJoinButton();

  QListWidget* lstGames_;
  QLineEdit* txtAddress_;
  QSpinBox* txtPort_;
  QLineEdit* txtCode_;
  QLineEdit* txtName_;
  QPushButton* cmdJoin_;
};

}  // namespace tavik
