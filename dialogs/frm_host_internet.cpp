#include "dialogs/frm_host_internet.h"

#include <QLineEdit>

#include "dialogs/dialog_parts.h"
#include "kit/dialog_form.h"

namespace tavik {

FrmHostInternet::FrmHostInternet(const QString& name, const QString& server, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmHostInternet"));
  //: The title of the dialog before this machine hosts a game for a friend anywhere.
  SetUpFixedDialog(*this, tr("Host on the Internet"), 281, 132);

  PlaceNote(*this,
            //: Three lines 265 px wide. %1 is the address of the server that brings the two
            //: machines together; 7-48213 is the form of its codes. "Join with a Code" is the
            //: command of the Network menu the friend chooses.
            tr("The server at %1 gives this game a code such as 7-48213. Read it to your friend, "
               "who chooses Join with a Code.")
                .arg(server),
            {8, 8, 265, 42});

  //: A label 80 px wide before the box of the name the friend sees.
  txtName_ = PlaceNameBox(*this, name, tr("Your &name:"), tr("Your name"), {8, 65, 80, 17},
                          {96, 62, 177, 21});

  PlaceAnswers(*this,
               //: A button 84 px wide: host the game.
               {tr("&Host"), "cmdOK", {97, 101, 84, 23}},
               //: A button 84 px wide.
               {tr("Cancel"), "cmdCancel", {189, 101, 84, 23}});
}

QString FrmHostInternet::Name() const { return txtName_->text().trimmed(); }

}  // namespace tavik
