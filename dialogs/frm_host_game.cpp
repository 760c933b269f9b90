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
  SetUpFixedDialog(*this, QStringLiteral("Host Game"), 281, 132);

  auto* lblIntro = Place(new QLabel(this), 8, 8, 265, 28);
  lblIntro->setText(
      QStringLiteral("Another player joins this game from his own machine, with the address "
                     "and the code this window shows."));
  lblIntro->setWordWrap(true);
  lblIntro->setTextFormat(Qt::PlainText);

  auto* lblName = Place(new QLabel(QStringLiteral("Your &name:"), this), 8, 47, 80, 17);
  txtName_ = Place(new QLineEdit(choices.name, this), 96, 44, 177, 21);
  txtName_->setObjectName(QStringLiteral("txtName"));
  txtName_->setMaxLength(kMaxPlayerNameLength);
  txtName_->setAccessibleName(QStringLiteral("Your name"));
  lblName->setBuddy(txtName_);

  auto* lblPort = Place(new QLabel(QStringLiteral("&Port:"), this), 8, 74, 80, 17);
  txtPort_ = Place(new QSpinBox(this), 96, 71, 73, 21);
  txtPort_->setObjectName(QStringLiteral("txtPort"));
  txtPort_->setRange(1, 65535);
  txtPort_->setValue(choices.port);
  txtPort_->setAccessibleName(QStringLiteral("Port"));
  lblPort->setBuddy(txtPort_);

  auto* cmdOK = Place(new QPushButton(QStringLiteral("&Host"), this), 97, 101, 84, 23);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  auto* cmdCancel = Place(new QPushButton(QStringLiteral("Cancel"), this), 189, 101, 84, 23);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

HostChoices FrmHostGame::Choices() const {
  return {txtName_->text().trimmed(), static_cast<uint16_t>(txtPort_->value())};
}

}  // namespace tavik
