#include "dialogs/frm_save_load.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>

#include "dialogs/saved_names.h"
#include "dialogs/saved_table_preview.h"
#include "dialogs/slot_button.h"
#include "engine/game.h"
#include "kit/dialog_form.h"
#include "kit/message_boxes.h"
#include "persist/saved_game.h"

namespace tavik {
namespace {

constexpr int kClientWidth = 465;
constexpr int kClientHeight = 441;
constexpr int kNameLength = 60;
constexpr int kPlayerNameLength = 30;

QString Text(const std::string& text) { return QString::fromStdString(text); }
std::string Text(const QString& text) { return text.toStdString(); }

// The hourglass covers the drawing of the preview.
class BusyPointer {
 public:
  // Qt keeps override cursors on a stack, so this push needs exactly one pop in the destructor. A
  // copy would pop twice, hence the deleted copying.
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

QLabel* Header(QWidget* parent, const QString& text, int left, int top, int width, int height) {
  auto* label = Place(new QLabel(text, parent), left, top, width, height);
  label->setFont(HeaderFont());
  return label;
}

QLabel* ValueLabel(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* label = Place(new QLabel(parent), left, top, width, height);
  label->setObjectName(QString::fromUtf8(name));
  // Names and dates are the players' own text, never markup.
  label->setTextFormat(Qt::PlainText);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setIndent(4);
  return label;
}

QLineEdit* NameBox(QWidget* parent, const char* name, const QString& accessible, int maxLength,
                   const QLabel* over) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromUtf8(name));
  box->setAccessibleName(accessible);
  box->setMaxLength(maxLength);
  box->setGeometry(over->geometry());
  box->hide();
  return box;
}

}  // namespace

// ---- Opening --------------------------------------------------------------

FrmSaveLoad::FrmSaveLoad(Game& game, SettingsStore& store, SaveLoadMode mode, QWidget* owner)
    : QDialog(owner), game_(game), store_(store), saving_(mode == SaveLoadMode::Save) {
  setObjectName(QStringLiteral("frmSaveLoad"));
  //: The title of the dialog in which a game is saved into one of ten slots.
  const QString save = tr("Save Game");
  //: The title of the dialog in which a saved game is loaded from one of ten slots.
  const QString load = tr("Load Game");
  SetUpFixedDialog(*this, saving_ ? save : load, kClientWidth, kClientHeight);
  BuildControls();
  slot_.PreviewPileStart[kEndMarker] = kCardCount;
}

SaveLoadOutcome FrmSaveLoad::ShowModal(Game& game, SettingsStore& store, SaveLoadMode mode,
                                       QWidget* owner) {
  // The constructor makes no such check, so a save dialog built directly would skip it.
  if (mode == SaveLoadMode::Save && game.RoundWinner > 0) {
    ShowMessageBox(owner, CantSaveYetMessage());
    return SaveLoadOutcome::NothingDone;
  }
  FrmSaveLoad dialog(game, store, mode, owner);
  dialog.exec();
  // The outcome turns Done just before accept(); deleting a slot and then cancelling still counts
  // as NothingDone.
  return dialog.Outcome();
}

void FrmSaveLoad::BuildControls() {
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 10; ++i) {
    auto* button = Place(new SlotButton(i, this), 8, 8 + 40 * i, 129, 33);
    button->setObjectName(QStringLiteral("optGame%1").arg(i));
    // Enter belongs to Save or Load, whichever slot has the focus.
    button->setAutoDefault(false);
    button->installEventFilter(this);
    group->addButton(button, i);
    optGame_[i] = button;
    SavedGameSlot held;
    button->ShowGame(ReadSavedGame(store_, i + 1, held) == SlotCheck::Valid ? &held : nullptr);
  }
  // The slot follows the checked button, however it was checked: a click,
  // a key, or a screen reader's Toggle, which never clicks.
  connect(group, &QButtonGroup::idToggled, this, [this](int slot, bool checked) {
    if (checked) ShowSlot(slot);
  });

  //: A heading 305 px wide over the saved game's name.
  const QString gameName = tr("Game Name");
  //: A heading 145 px wide over the name of the player who plays from the bottom of the table.
  const QString player1 = tr("Player 1 (Bottom)");
  //: A heading 145 px wide over the name of the player who plays from the top of the table.
  const QString player2 = tr("Player 2 (Top)");
  Header(this, gameName, 152, 8, 305, 17);
  lblName_ = ValueLabel(this, "lblName", 152, 24, 305, 27);
  Header(this, player1, 152, 56, 145, 17);
  Header(this, player2, 312, 56, 145, 17);
  lblPlayer1_ = ValueLabel(this, "lblPlayer1", 152, 72, 145, 25);
  lblPlayer2_ = ValueLabel(this, "lblPlayer2", 312, 72, 145, 25);
  //: A heading only 49 px wide over the round the game was saved in.
  Header(this, tr("Round"), 152, 104, 49, 17);
  //: A heading 105 px wide over which player, 1 or 2, the computer played.
  Header(this, tr("Computer Player"), 200, 104, 105, 17);
  //: A heading only 41 px wide over the computer player's speed, 0 to 999.
  Header(this, tr("Speed"), 304, 104, 41, 17);
  //: A heading 105 px wide over the date the game was saved.
  Header(this, tr("Date saved"), 352, 104, 105, 17);
  lblRound_ = ValueLabel(this, "lblRound", 152, 120, 49, 25);
  lblComputer_ = ValueLabel(this, "lblComputer", 200, 120, 105, 25);
  lblSpeed_ = ValueLabel(this, "lblSpeed", 304, 120, 41, 25);
  lblDate_ = ValueLabel(this, "lblDate", 352, 120, 105, 25);

  txtName_ = NameBox(this, "txtName", gameName, kNameLength, lblName_);
  txtPlayer1_ = NameBox(this, "txtPlayer1", player1, kPlayerNameLength, lblPlayer1_);
  txtPlayer2_ = NameBox(this, "txtPlayer2", player2, kPlayerNameLength, lblPlayer2_);

  picPreview_ = Place(new PreviewPicture(this), 152, 152, kPreviewWidth, kPreviewHeight);

  //: A button 97 px wide that empties the selected slot.
  cmdDelete_ = Place(new QPushButton(tr("&Delete"), this), 152, 400, 97, 33);
  cmdDelete_->setObjectName(QStringLiteral("cmdDelete"));
  cmdDelete_->setEnabled(false);
  //: A button 97 px wide that saves the game into the selected slot.
  const QString saveButton = tr("&Save");
  //: A button 97 px wide that loads the game of the selected slot.
  const QString loadButton = tr("&Load");
  cmdOk_ = Place(new QPushButton(saving_ ? saveButton : loadButton, this), 264, 400, 97, 33);
  cmdOk_->setObjectName(QStringLiteral("cmdOk"));
  cmdOk_->setDefault(true);
  //: A button 97 px wide.
  cmdCancel_ = Place(new QPushButton(tr("&Cancel"), this), 360, 400, 97, 33);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  connect(cmdDelete_, &QPushButton::clicked, this, &FrmSaveLoad::DeleteClicked);
  connect(cmdOk_, &QPushButton::clicked, this, &FrmSaveLoad::OkClicked);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrmSaveLoad::CancelClicked);

  // Tab order: the slots, the name boxes, then the command buttons.
  // clang-format off
  QWidget* order[] = {optGame_[0], optGame_[1], optGame_[2], optGame_[3], optGame_[4],
                      optGame_[5], optGame_[6], optGame_[7], optGame_[8], optGame_[9],
                      txtName_, txtPlayer1_, txtPlayer2_, cmdDelete_, cmdOk_, cmdCancel_};
  // clang-format on
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// "Game 1" takes the focus when the dialog appears, which selects it.
void FrmSaveLoad::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A show event can come more than once. After the first, shownSlot_ has left -2 and the person's
  // choice is kept.
  if (shownSlot_ != -2 || stage_ != Stage::ChoosingSlot) return;
  optGame_[0]->setFocus();
  // The focus normally checks the button through eventFilter. In a window that is not yet active
  // the focus event may come later, so the click makes sure that a slot is selected.
  if (!optGame_[0]->isChecked()) optGame_[0]->click();
}

// A slot button that gets the focus is selected, as the arrow keys and Tab
// move through them.
bool FrmSaveLoad::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    auto* button = qobject_cast<QPushButton*>(watched);
    // The click checks the button, the group reports it and ShowSlot follows. A button already
    // checked is left alone, so returning focus causes no new read.
    if (button != nullptr && button->isEnabled() && !button->isChecked()) button->click();
  }
  return QDialog::eventFilter(watched, event);
}

// Escape is the Cancel button, with both of its meanings; the close box
// still closes the dialog at once.
void FrmSaveLoad::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    cmdCancel_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

const QImage& FrmSaveLoad::Preview() const { return picPreview_->Shown(); }

// ---- Slot selection -------------------------------------------------------

void FrmSaveLoad::ShowSlot(int slot) {
  selectedSlot_ = slot;
  // The slot's button is named after what the slot holds now: a slot
  // deleted, or written by another copy of the program, is told anew.
  if (ReadSavedGame(store_, slot + 1, slot_) == SlotCheck::Valid) {
    optGame_[slot]->ShowGame(&slot_);
    ShowValidSlot();
  } else {
    optGame_[slot]->ShowGame(nullptr);
    ShowInvalidSlot();
  }
}

void FrmSaveLoad::ShowValidSlot() {
  lblName_->setText(ShownSavedName(slot_.Name));
  lblName_->setEnabled(true);
  cmdDelete_->setEnabled(true);
  lblPlayer1_->setText(ShownSavedName(slot_.Player1));
  lblPlayer2_->setText(ShownSavedName(slot_.Player2));
  lblRound_->setText(QString::number(slot_.SlotRound));
  const bool computer = slot_.SlotComputer != kNoPlayer;
  lblComputer_->setText(computer ? QString::number(slot_.SlotComputer + 1) : QString());
  lblSpeed_->setText(computer ? QString::number(slot_.SlotSpeed) : QString());
  lblDate_->setText(Text(slot_.Date));
  cmdOk_->setEnabled(true);
  if (shownSlot_ != selectedSlot_) {
    // The labels show before the preview is drawn.
    for (QLabel* label :
         {lblName_, lblPlayer1_, lblPlayer2_, lblRound_, lblComputer_, lblSpeed_, lblDate_})
      if (label->isVisible()) label->repaint();
    DrawPreview();
  }
  shownSlot_ = selectedSlot_;
}

void FrmSaveLoad::ShowInvalidSlot() {
  if (shownSlot_ == -1) return;
  //: Shown, greyed, in the box of the game's name (305 px wide) when the selected slot holds
  //: no game, or one that cannot be read.
  lblName_->setText(tr("- INVALID OR NO SAVED GAME -"));
  lblName_->setEnabled(false);
  cmdDelete_->setEnabled(false);
  for (QLabel* label : {lblPlayer1_, lblPlayer2_, lblRound_, lblComputer_, lblSpeed_, lblDate_})
    label->clear();
  DrawPreview();
  shownSlot_ = -1;
  if (!saving_) cmdOk_->setEnabled(false);
}

// ---- Save mode --------------------------------------------------------------

void FrmSaveLoad::OkClicked() {
  if (!saving_) {
    ConfirmLoad();
  } else if (stage_ == Stage::ChoosingSlot) {
    StartNameEntry();
  } else {
    ConfirmSave();
  }
}

void FrmSaveLoad::StartNameEntry() {
  stage_ = Stage::EnteringNames;
  cmdDelete_->setEnabled(false);
  SetSlotButtonsEnabled(false);
  const int computer = game_.ComputerPlayerIndex();
  const bool hasComputer = computer != kNoPlayer;
  lblRound_->setText(QString::number(game_.RoundCount));
  lblComputer_->setText(hasComputer ? QString::number(computer + 1) : QString());
  lblSpeed_->setText(hasComputer ? QString::number(game_.settings.ComputerSpeed) : QString());
  lblDate_->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));

  txtName_->setText(
      ShownSavedName(game_.GameName.empty() ? OfferedGameName(selectedSlot_ + 1) : game_.GameName));
  txtPlayer1_->setText(ShownSavedName(computer == 0 ? OfferedComputerName() : game_.Player1Name));
  txtPlayer2_->setText(ShownSavedName(computer == 1 ? OfferedComputerName() : game_.Player2Name));
  SetNameEntryShown(true);
  txtName_->setFocus();
  txtName_->selectAll();

  slot_.PreviewCards = game_.CardOrder();
  for (int p = 0; p <= kPlayPile2; ++p) slot_.PreviewPileStart[p] = game_.PileStart()[p];
  lblName_->setEnabled(true);
  DrawPreview();
}

// A slot that cannot be written is no save: the person is told and stays in
// the name entry, to try again or cancel.
void FrmSaveLoad::ConfirmSave() {
  if (!WriteSavedGame(store_, game_, selectedSlot_ + 1, StoredSavedName(txtName_->text()),
                      StoredSavedName(txtPlayer1_->text()), StoredSavedName(txtPlayer2_->text()),
                      Text(lblDate_->text()))) {
    ShowMessageBox(this, SaveFailedMessage());
    return;
  }
  outcome_ = SaveLoadOutcome::Done;
  accept();
}

void FrmSaveLoad::ConfirmLoad() {
  if (!ApplySavedGame(game_, slot_)) return;
  outcome_ = SaveLoadOutcome::Done;
  accept();
}

void FrmSaveLoad::CancelClicked() {
  if (stage_ == Stage::ChoosingSlot) {
    reject();
    return;
  }
  cmdDelete_->setEnabled(false);
  for (QLineEdit* box : {txtName_, txtPlayer1_, txtPlayer2_}) box->clear();
  SetNameEntryShown(false);
  // This must come before setFocus below, since a disabled button cannot take the focus.
  SetSlotButtonsEnabled(true);
  stage_ = Stage::ChoosingSlot;
  // The preview still shows the running game. Left at 3, slot 3 would pass as already drawn and
  // keep that picture; left at -1, ShowInvalidSlot would return at once.
  shownSlot_ = -2;
  optGame_[selectedSlot_]->setFocus();
  // The button is still checked, so the focus alone does not select it again.
  ShowSlot(selectedSlot_);
}

void FrmSaveLoad::DeleteClicked() {
  if (ShowMessageBox(this, DeleteGameQuestion()) != MessageAnswer::Yes) return;
  if (!DeleteSavedGame(store_, selectedSlot_ + 1)) ShowMessageBox(this, DeleteFailedMessage());
  ShowSlot(selectedSlot_);
  // The focus left the Delete button as it was disabled; it goes back to the slot.
  if (!cmdDelete_->isEnabled()) optGame_[selectedSlot_]->setFocus();
}

void FrmSaveLoad::SetSlotButtonsEnabled(bool enabled) {
  for (SlotButton* button : optGame_) button->setEnabled(enabled);
}

void FrmSaveLoad::SetNameEntryShown(bool shown) {
  for (QLineEdit* box : {txtName_, txtPlayer1_, txtPlayer2_}) box->setVisible(shown);
  // Round, computer, speed and date have no boxes; their labels stay visible in both stages.
  for (QLabel* label : {lblName_, lblPlayer1_, lblPlayer2_}) label->setVisible(!shown);
}

// ---- The preview ------------------------------------------------------------

void FrmSaveLoad::DrawPreview() {
  const BusyPointer busy;
  // The blank preview is drawn over itself: every place is drawn again.
  if (shownSlot_ != -1) picPreview_->Clear();
  QPainter painter(&picPreview_->Picture());
  const bool whole =
      DrawSavedTable(painter, slot_, game_.settings.DeckBack, !lblName_->isEnabled());
  // The painter must let go of the picture before it is cleared or shown.
  painter.end();
  // A table with cards missing would misstate the saved game.
  if (!whole) picPreview_->Clear();
  // Unlike update(), repaint() draws at once, while the hourglass is still up.
  if (picPreview_->isVisible()) picPreview_->repaint();
}

}  // namespace tavik
