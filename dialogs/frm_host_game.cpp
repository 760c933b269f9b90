#include "dialogs/frm_host_game.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "dialogs/dialog_parts.h"
#include "kit/dialog_form.h"

namespace tavik {

FrmHostGame::FrmHostGame(const HostChoices& choices, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmHostGame"));
  //: The title of the dialog before this machine hosts a game on the local network.
  SetUpFixedDialog(*this, tr("Host Game"), 281, 132);

  PlaceNote(*this,
            //: Two lines 265 px wide. Once hosting, the main window's title and its status bar
            //: show the address and a four-digit code, which the other player types on his
            //: machine.
            tr("Your title and status bar then show the address and code the other player joins "
               "with."),
            {8, 8, 265, 28});

  //: A label 80 px wide before the box of the name the other player sees.
  txtName_ = PlaceNameBox(*this, choices.name, tr("Your &name:"), tr("Your name"), {8, 47, 80, 17},
                          {96, 44, 177, 21});

  //: A label 80 px wide before the box of the network port to listen on.
  auto* lblPort = Place(new QLabel(tr("&Port:"), this), 8, 74, 80, 17);
  txtPort_ = Place(new QSpinBox(this), 96, 71, 73, 21);
  txtPort_->setObjectName(QStringLiteral("txtPort"));
  txtPort_->setRange(1, 65535);
  txtPort_->setValue(choices.port);
  //: The network port to listen on, as a screen reader names its box.
  txtPort_->setAccessibleName(tr("Port"));
  lblPort->setBuddy(txtPort_);

  PlaceAnswers(*this,
               //: A button 84 px wide: host the game.
               {tr("&Host"), "cmdOK", {97, 101, 84, 23}},
               //: A button 84 px wide.
               {tr("Cancel"), "cmdCancel", {189, 101, 84, 23}});
}

HostChoices FrmHostGame::Choices() const {
  return {txtName_->text().trimmed(), static_cast<uint16_t>(txtPort_->value())};
}

}  // namespace tavik
