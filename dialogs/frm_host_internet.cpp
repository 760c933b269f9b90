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
  SetUpFixedDialog(*this, QStringLiteral("Host on the Internet"), 281, 132);

  auto* lblIntro = Place(new QLabel(this), 8, 8, 265, 42);
  lblIntro->setText(QStringLiteral("The server at %1 gives this game a code such as 7-48213. "
                                   "Read it to your friend, who chooses Join with a Code.")
                        .arg(server));
  lblIntro->setWordWrap(true);
  lblIntro->setTextFormat(Qt::PlainText);

  auto* lblName = Place(new QLabel(QStringLiteral("Your &name:"), this), 8, 65, 80, 17);
  txtName_ = Place(new QLineEdit(name, this), 96, 62, 177, 21);
  txtName_->setObjectName(QStringLiteral("txtName"));
  txtName_->setMaxLength(kMaxPlayerNameLength);
  txtName_->setAccessibleName(QStringLiteral("Your name"));
  lblName->setBuddy(txtName_);

  auto* cmdOK = Place(new QPushButton(QStringLiteral("&Host"), this), 97, 101, 84, 23);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  auto* cmdCancel = Place(new QPushButton(QStringLiteral("Cancel"), this), 189, 101, 84, 23);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString FrmHostInternet::Name() const { return txtName_->text().trimmed(); }

}  // namespace tavik
