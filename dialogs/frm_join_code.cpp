#include "dialogs/frm_join_code.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kit/dialog_form.h"
#include "persist/network_settings.h"

namespace tavik {
namespace {

// Longer than any code, spaces around its parts included.
constexpr int kMostCodeTyped = 24;

}  // namespace

FrmJoinCode::FrmJoinCode(const CodeChoices& choices, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmJoinCode"));
  SetUpFixedDialog(*this, QStringLiteral("Join with a Code"), 281, 136);

  auto* lblIntro = Place(new QLabel(this), 8, 8, 265, 28);
  lblIntro->setText(QStringLiteral("Type the code your friend's window shows, such as 7-48213."));
  lblIntro->setWordWrap(true);
  lblIntro->setTextFormat(Qt::PlainText);

  auto* lblCode = Place(new QLabel(QStringLiteral("Friend's &code:"), this), 8, 47, 84, 17);
  txtCode_ = Place(new QLineEdit(choices.code, this), 96, 44, 97, 21);
  txtCode_->setObjectName(QStringLiteral("txtCode"));
  txtCode_->setMaxLength(kMostCodeTyped);
  txtCode_->setAccessibleName(QStringLiteral("Friend's code"));
  lblCode->setBuddy(txtCode_);

  auto* lblName = Place(new QLabel(QStringLiteral("Your &name:"), this), 8, 74, 84, 17);
  txtName_ = Place(new QLineEdit(choices.name, this), 96, 71, 177, 21);
  txtName_->setObjectName(QStringLiteral("txtName"));
  txtName_->setMaxLength(kMaxPlayerNameLength);
  txtName_->setAccessibleName(QStringLiteral("Your name"));
  lblName->setBuddy(txtName_);

  cmdJoin_ = Place(new QPushButton(QStringLiteral("&Join"), this), 97, 105, 84, 23);
  cmdJoin_->setObjectName(QStringLiteral("cmdJoin"));
  cmdJoin_->setDefault(true);
  auto* cmdCancel = Place(new QPushButton(QStringLiteral("Cancel"), this), 189, 105, 84, 23);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  connect(txtCode_, &QLineEdit::textChanged, this,
          [this](const QString& text) { cmdJoin_->setEnabled(!text.trimmed().isEmpty()); });
  connect(cmdJoin_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  cmdJoin_->setEnabled(!choices.code.trimmed().isEmpty());
  txtCode_->setFocus();
}

CodeChoices FrmJoinCode::Choices() const { return {txtCode_->text(), txtName_->text().trimmed()}; }

}  // namespace tavik
