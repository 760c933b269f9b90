#include "dialogs/frm_host_internet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kit/dialog_form.h"
#include "persist/network_settings.h"

namespace tavik {

FrmHostInternet::FrmHostInternet(const QString& name, const QString& server, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmHostInternet"));
  //: The title of the dialog before this machine hosts a game for a friend anywhere.
  SetUpFixedDialog(*this, tr("Host on the Internet"), 281, 132);

  auto* lblIntro = Place(new QLabel(this), 8, 8, 265, 42);
  //: Three lines 265 px wide. %1 is the address of the server that brings the two machines
  //: together; 7-48213 is the form of its codes. "Join with a Code" is the command of the
  //: Network menu the friend chooses.
  lblIntro->setText(tr("The server at %1 gives this game a code such as 7-48213. Read it to "
                       "your friend, who chooses Join with a Code.")
                        .arg(server));
  lblIntro->setWordWrap(true);
  lblIntro->setTextFormat(Qt::PlainText);

  //: A label 80 px wide before the box of the name the friend sees.
  auto* lblName = Place(new QLabel(tr("Your &name:"), this), 8, 65, 80, 17);
  txtName_ = Place(new QLineEdit(name, this), 96, 62, 177, 21);
  txtName_->setObjectName(QStringLiteral("txtName"));
  txtName_->setMaxLength(kMaxPlayerNameLength);
  txtName_->setAccessibleName(tr("Your name"));
  lblName->setBuddy(txtName_);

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

QString FrmHostInternet::Name() const { return txtName_->text().trimmed(); }

}  // namespace tavik
