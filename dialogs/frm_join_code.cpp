#include "dialogs/frm_join_code.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/dialog_parts.h"
#include "kit/dialog_form.h"

namespace tavik {
namespace {

// Longer than any code, spaces around its parts included.
constexpr int kMostCodeTyped = 24;

}  // namespace

FrmJoinCode::FrmJoinCode(const CodeChoices& choices, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmJoinCode"));
  //: The title of the dialog that joins a friend's game across the internet; the Network
  //: menu's command of the same name opens it.
  SetUpFixedDialog(*this, tr("Join with a Code"), 281, 136);

  PlaceNote(*this,
            //: Two lines 265 px wide; 7-48213 is the form of the codes.
            tr("Type the code your friend's window shows, such as 7-48213."), {8, 8, 265, 28});

  //: A label 84 px wide before the box of the code.
  auto* lblCode = Place(new QLabel(tr("Friend's &code:"), this), 8, 47, 84, 17);
  txtCode_ = Place(new QLineEdit(choices.code, this), 96, 44, 97, 21);
  txtCode_->setObjectName(QStringLiteral("txtCode"));
  txtCode_->setMaxLength(kMostCodeTyped);
  txtCode_->setAccessibleName(tr("Friend's code"));
  lblCode->setBuddy(txtCode_);

  //: A label 84 px wide before the box of the name the friend sees.
  txtName_ = PlaceNameBox(*this, choices.name, tr("Your &name:"), tr("Your name"), {8, 74, 84, 17},
                          {96, 71, 177, 21});

  cmdJoin_ = PlaceAnswers(*this,
                          //: A button 84 px wide: join the friend's game.
                          {tr("&Join"), "cmdJoin", {97, 105, 84, 23}},
                          //: A button 84 px wide.
                          {tr("Cancel"), "cmdCancel", {189, 105, 84, 23}});
  connect(txtCode_, &QLineEdit::textChanged, this,
          [this](const QString& text) { cmdJoin_->setEnabled(!text.trimmed().isEmpty()); });
  cmdJoin_->setEnabled(!choices.code.trimmed().isEmpty());
  txtCode_->setFocus();
}

CodeChoices FrmJoinCode::Choices() const { return {txtCode_->text(), txtName_->text().trimmed()}; }

}  // namespace tavik
