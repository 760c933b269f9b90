#include "dialogs/frm_join_game.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include "dialogs/dialog_parts.h"
#include "kit/dialog_form.h"

namespace tavik {
namespace {

constexpr int kAddressRole = Qt::UserRole;
constexpr int kPortRole = Qt::UserRole + 1;
// Anything on the network may announce a game: a flood of them fills the
// list no further.
constexpr int kMostGamesListed = 50;

// A label whose mnemonic moves the focus to `buddy`.
void AddLabel(QDialog& dialog, const QString& text, QWidget* buddy, int left, int top, int width) {
  auto* label = Place(new QLabel(text, &dialog), left, top, width, 17);
  label->setBuddy(buddy);
}

}  // namespace

FrmJoinGame::FrmJoinGame(const JoinChoices& choices, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmJoinGame"));
  //: The title of the dialog that joins a game another machine of the local network hosts.
  SetUpFixedDialog(*this, tr("Join Game"), 321, 259);

  lstGames_ = Place(new QListWidget(this), 8, 25, 305, 81);
  lstGames_->setObjectName(QStringLiteral("lstGames"));
  lstGames_->setAccessibleName(tr("Games found on your network"));
  //: A label 305 px wide over the list of the games hosted on the local network.
  AddLabel(*this, tr("&Games found on your network:"), lstGames_, 8, 6, 305);

  txtAddress_ = Place(new QLineEdit(choices.address, this), 112, 114, 201, 21);
  txtAddress_->setObjectName(QStringLiteral("txtAddress"));
  //: The network address of the machine that hosts the game.
  txtAddress_->setAccessibleName(tr("Host's address"));
  txtAddress_->setMaxLength(45);
  //: A label 100 px wide before the box of the hosting machine's network address.
  AddLabel(*this, tr("Host's &address:"), txtAddress_, 8, 117, 100);

  txtPort_ = Place(new QSpinBox(this), 112, 141, 73, 21);
  txtPort_->setObjectName(QStringLiteral("txtPort"));
  txtPort_->setRange(1, 65535);
  txtPort_->setValue(choices.port);
  //: The network port the host listens on, as a screen reader names its box.
  txtPort_->setAccessibleName(tr("Port"));
  //: A label 100 px wide before the box of the network port the host listens on.
  AddLabel(*this, tr("&Port:"), txtPort_, 8, 144, 100);

  txtCode_ = Place(new QLineEdit(choices.code, this), 112, 168, 73, 21);
  txtCode_->setObjectName(QStringLiteral("txtCode"));
  //: The four-digit code the host's window shows.
  txtCode_->setAccessibleName(tr("Host's code"));
  txtCode_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), txtCode_));
  //: A label 100 px wide before the box of the four-digit code the host's window shows.
  AddLabel(*this, tr("Host's &code:"), txtCode_, 8, 171, 100);

  //: A label 100 px wide before the box of the name the host sees.
  txtName_ = PlaceNameBox(*this, choices.name, tr("Your &name:"), tr("Your name"),
                          {8, 198, 100, 17}, {112, 195, 201, 21});

  cmdJoin_ = PlaceAnswers(*this,
                          //: A button 84 px wide: join the chosen game.
                          {tr("&Join"), "cmdJoin", {137, 228, 84, 23}},
                          //: A button 84 px wide.
                          {tr("Cancel"), "cmdCancel", {229, 228, 84, 23}});

  connect(lstGames_, &QListWidget::currentRowChanged, this, &FrmJoinGame::UseFoundGame);
  connect(txtAddress_, &QLineEdit::textChanged, this, &FrmJoinGame::UpdateJoinButton);
  connect(txtCode_, &QLineEdit::textChanged, this, &FrmJoinGame::UpdateJoinButton);
  UpdateJoinButton();
  // The code is what changes from one game to the next.
  (choices.address.isEmpty() ? static_cast<QWidget*>(lstGames_) : txtCode_)->setFocus();
}

JoinChoices FrmJoinGame::Choices() const {
  return {txtAddress_->text().trimmed(), static_cast<uint16_t>(txtPort_->value()), txtCode_->text(),
          txtName_->text().trimmed()};
}

void FrmJoinGame::AddFoundGame(const FoundGame& game) {
  if (lstGames_->count() >= kMostGamesListed) return;
  for (int row = 0; row < lstGames_->count(); ++row) {
    const QListWidgetItem* item = lstGames_->item(row);
    if (item->data(kAddressRole).toString() == game.address &&
        item->data(kPortRole).toInt() == game.port)
      return;
  }
  //: A game found on the network: %1 the name of the player who hosts it, %2 his machine's
  //: network address, %3 the port he listens on.
  auto* item = new QListWidgetItem(
      tr("%1 (%2, port %3)").arg(game.hostName, game.address, QString::number(game.port)),
      lstGames_);
  item->setData(kAddressRole, game.address);
  item->setData(kPortRole, game.port);
}

void FrmJoinGame::UseFoundGame(int row) {
  const QListWidgetItem* item = lstGames_->item(row);
  if (item == nullptr) return;
  txtAddress_->setText(item->data(kAddressRole).toString());
  txtPort_->setValue(item->data(kPortRole).toInt());
}

void FrmJoinGame::UpdateJoinButton() {
  cmdJoin_->setEnabled(!txtAddress_->text().trimmed().isEmpty() && txtCode_->text().size() == 4);
}

}  // namespace tavik
