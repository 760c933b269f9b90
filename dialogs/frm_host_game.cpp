#include "dialogs/frm_host_game.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "kit/dialog_form.h"
#include "persist/network_settings.h"

namespace tavik {

FrmHostGame::FrmHostGame(const HostChoices& choices, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmHostGame"));
  //: The title of the dialog before this machine hosts a game on the local network.
  SetUpFixedDialog(*this, tr("Host Game"), 281, 132);

  auto* lblIntro = Place(new QLabel(this), 8, 8, 265, 28);
  //: Two lines 265 px wide. Once hosting, the main window's title and its status bar show the
  //: address and a four-digit code, which the other player types on his machine.
  lblIntro->setText(tr("Your title and status bar then show the address and code the other "
                       "player joins with."));
  lblIntro->setWordWrap(true);
  lblIntro->setTextFormat(Qt::PlainText);

  //: A label 80 px wide before the box of the name the other player sees.
  auto* lblName = Place(new QLabel(tr("Your &name:"), this), 8, 47, 80, 17);
  txtName_ = Place(new QLineEdit(choices.name, this), 96, 44, 177, 21);
  txtName_->setObjectName(QStringLiteral("txtName"));
  txtName_->setMaxLength(kMaxPlayerNameLength);
  txtName_->setAccessibleName(tr("Your name"));
  lblName->setBuddy(txtName_);

  //: A label 80 px wide before the box of the network port to listen on.
  auto* lblPort = Place(new QLabel(tr("&Port:"), this), 8, 74, 80, 17);
  txtPort_ = Place(new QSpinBox(this), 96, 71, 73, 21);
  txtPort_->setObjectName(QStringLiteral("txtPort"));
  txtPort_->setRange(1, 65535);
  txtPort_->setValue(choices.port);
  //: The network port to listen on, as a screen reader names its box.
  txtPort_->setAccessibleName(tr("Port"));
  lblPort->setBuddy(txtPort_);

  //: A button 84 px wide: host the game.
  auto* cmdOK = Place(new QPushButton(tr("&Host"), this), 97, 101, 84, 23);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  //: A button 84 px wide.
  auto* cmdCancel = Place(new QPushButton(tr("Cancel"), this), 189, 101, 84, 23);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

HostChoices FrmHostGame::Choices() const {
  return {txtName_->text().trimmed(), static_cast<uint16_t>(txtPort_->value())};
}

}  // namespace tavik
