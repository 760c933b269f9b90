#include "dialogs/frm_keys.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>
#include <iterator>

#include "dialogs/assistive_events.h"
#include "dialogs/dialog_announcer.h"
#include "kit/dialog_form.h"
#include "kit/message_boxes.h"
#include "persist/key_names.h"
#include "persist/key_tables.h"
#include "persist/settings_io.h"
#include "persist/settings_store.h"

namespace tavik {
namespace {

constexpr const char* kActionLabels[kKeyActionCount] = {
    //: A row label 73 px wide: the key that moves a player's keyboard cursor left.
    QT_TRANSLATE_NOOP("FrmKeys", "Left"),
    //: A row label 73 px wide: the key that moves a player's keyboard cursor right.
    QT_TRANSLATE_NOOP("FrmKeys", "Right"),
    //: A row label 73 px wide: the key that moves a player's keyboard cursor up.
    QT_TRANSLATE_NOOP("FrmKeys", "Up"),
    //: A row label 73 px wide: the key that moves a player's keyboard cursor down.
    QT_TRANSLATE_NOOP("FrmKeys", "Down"),
    //: A row label 73 px wide: the key that acts on the pile under a player's cursor, as a
    //: click does.
    QT_TRANSLATE_NOOP("FrmKeys", "Select"),
    //: A row label 73 px wide: the key that takes the cursor to the player's draw pile, his
    //: face-down pile, which turns a card onto a play pile at each spit.
    QT_TRANSLATE_NOOP("FrmKeys", "Draw Pile"),
    //: A row label 73 px wide: the key that takes the cursor to the player's first row, the
    //: leftmost of his five piles of face-down cards under a face-up one.
    QT_TRANSLATE_NOOP("FrmKeys", "Row 1 Pile"),
    //: A row label 73 px wide: the key that takes the cursor to the player's second row.
    QT_TRANSLATE_NOOP("FrmKeys", "Row 2 Pile"),
    //: A row label 73 px wide: the key that takes the cursor to the player's third row.
    QT_TRANSLATE_NOOP("FrmKeys", "Row 3 Pile"),
    //: A row label 73 px wide: the key that takes the cursor to the player's fourth row.
    QT_TRANSLATE_NOOP("FrmKeys", "Row 4 Pile"),
    //: A row label 73 px wide: the key that takes the cursor to the player's fifth row.
    QT_TRANSLATE_NOOP("FrmKeys", "Row 5 Pile"),
    //: A row label 73 px wide: the key that takes the cursor to play pile 1, the face-up
    //: pile in the middle that Player 1's spits feed and both players play onto.
    QT_TRANSLATE_NOOP("FrmKeys", "Play Pile 1"),
    //: A row label 73 px wide: the key that takes the cursor to play pile 2, fed by Player 2's
    //: spits.
    QT_TRANSLATE_NOOP("FrmKeys", "Play Pile 2"),
};
constexpr const char* kPlayerNames[2] = {
    //: A column header 121 px wide over the key lists of the player at the bottom of the table.
    QT_TRANSLATE_NOOP("FrmKeys", "Player 1"),
    //: A column header 121 px wide over the key lists of the player at the top of the table.
    QT_TRANSLATE_NOOP("FrmKeys", "Player 2"),
};

// Places in form units: the column of each player's lists, the rows.
constexpr int kPlayerLeft[2] = {1320, 3240};
constexpr int kColumnWidth = 1815;
constexpr int kLabelTop = 540;
constexpr int kListTop = 480;
constexpr int kRowStep = 360;

QLabel* FormLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  int width, int height) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  // Text hangs from the top of its rectangle, which sits a little lower
  // than its list, so both texts share a line.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return Place(label, FormPixels(left), FormPixels(top), FormPixels(width), FormPixels(height));
}

QString PlayerName(int p) { return QCoreApplication::translate("FrmKeys", kPlayerNames[p]); }
QString ActionLabel(int a) { return QCoreApplication::translate("FrmKeys", kActionLabels[a]); }

QPushButton* FormButton(QWidget* parent, const char* name, const QString& caption, int left) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromUtf8(name));
  return Place(button, FormPixels(left), FormPixels(5280), FormPixels(1455), FormPixels(495));
}

// What the list of action a of player p is for, as its keys are read: "Player 1 Left".
QString Purpose(int p, int a) {
  //: What a key list is for, as a screen reader reads its keys: %1 the player ("Player 1"),
  //: %2 the action ("Left").
  return QCoreApplication::translate("FrmKeys", "%1 %2").arg(PlayerName(p), ActionLabel(a));
}

// A key as a screen reader reads it in a list: "Player 1 Left: Numpad 4".
QString SpokenKey(const QString& purpose, const QString& key) {
  //: A key as a screen reader reads it in a key list: %1 what the list is for ("Player 1
  //: Left"), %2 the key ("Numpad 4").
  return QCoreApplication::translate("FrmKeys", "%1: %2", "what a key list is for, and its key")
      .arg(purpose, key);
}

// Whether the list's key is being changed by a key on the closed list (the
// arrows, a letter) rather than chosen in its dropped-down list.
class ClosedListKeys final : public QObject {
 public:
  explicit ClosedListKeys(QComboBox* list) : QObject(list) { list->installEventFilter(this); }
  bool Keyed() const { return keyed_; }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      keyed_ = true;
      // The key changes the list at once, if at all.
      QTimer::singleShot(0, this, [this] { keyed_ = false; });
    }
    return false;
  }
  bool keyed_ = false;
};

// The list of action a of player p, hidden until it is filled.
QComboBox* NewKeyList(QWidget* parent, int p, int a) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QStringLiteral("cboKey%1").arg(2 * a + p));
  //: A key list as a screen reader names it: %1 the player ("Player 1"), %2 the action
  //: ("Left").
  const QString name = QCoreApplication::translate("FrmKeys", "%1: %2", "a player and an action")
                           .arg(PlayerName(p), ActionLabel(a));
  list->setAccessibleName(name);
  // Screen readers on Linux name a drop-down list by its current item and
  // read what it is for from the label whose buddy it is. The row label
  // serves two lists, so each list has a label of its own, not shown.
  auto* spoken = new QLabel(name, parent);
  spoken->setBuddy(list);
  spoken->hide();
  // A drop-down list is named by its key, and Qt's bridge does not tell when
  // the key changes: the list tells its new name, and its description, the
  // key with what it is for, which a screen reader says of the list it is on.
  // A key chosen in the dropped-down list is said as the list closes, with
  // its description; one changed on the closed list is announced.
  auto* keys = new ClosedListKeys(list);
  QObject::connect(list, &QComboBox::currentIndexChanged, list,
                   [list, keys, purpose = Purpose(p, a)] {
                     QAccessibleEvent named(list, QAccessible::NameChanged);
                     SendDialogEvent(named);
                     SetSpokenDescription(*list, SpokenKey(purpose, list->currentText()));
                     if (keys->Keyed())
                       AnnounceInDialog(*list, SpokenKey(purpose, list->currentText()));
                   });
  list->setEditable(false);
  // A list that drops down below its box, a page of keys at a time, rather
  // than a popup over the whole screen.
  list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  list->setMaxVisibleItems(12);
  list->hide();
  return Place(list, FormPixels(kPlayerLeft[p]), FormPixels(kListTop + kRowStep * a),
               FormPixels(kColumnWidth), FormPixels(315));
}

// Puts the key names into the list of action a of player p, each item read
// with what it is for, all in one insertion as QComboBox::addItems makes it.
void AddKeys(QComboBox& list, int p, int a) {
  const QString purpose = Purpose(p, a);
  QList<QStandardItem*> items;
  items.reserve(static_cast<qsizetype>(KeyNames.size()));
  for (size_t k = 0; k < KeyNames.size(); ++k) {
    const QString name = ShownKeyName(k);
    auto* item = new QStandardItem(name);
    item->setData(SpokenKey(purpose, name), Qt::AccessibleTextRole);
    items.append(item);
  }
  // The list's own model, which holds items of this kind.
  static_cast<QStandardItemModel*>(list.model())->invisibleRootItem()->appendRows(items);
}

}  // namespace

FrmKeys::FrmKeys(Settings& settings, SettingsStore& store, QWidget* owner)
    : QDialog(owner), settings_(settings), store_(store) {
  //: The title of the dialog in which both players' keys are chosen.
  SetUpFixedDialog(*this, tr("Keys"), FormPixels(5190), FormPixels(6495));
  for (int p = 0; p < 2; ++p) {
    FormLabel(this, QStringLiteral("lblPlayer%1").arg(p + 1), PlayerName(p), kPlayerLeft[p], 120,
              kColumnWidth, 255)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
  for (int a = 0; a < kKeyActionCount; ++a) {
    FormLabel(this, QStringLiteral("lblKey%1").arg(a), ActionLabel(a), 120,
              kLabelTop + kRowStep * a, 1095, 255);
    for (int p = 0; p < 2; ++p) cboKey_[2 * a + p] = NewKeyList(this, p, a);
  }
  //: A button 97 px wide: every list back to the keys the program starts with.
  cmdDefault_ = FormButton(this, "cmdDefault", tr("Set to &Default"), 600);
  //: A button 193 px wide: keys that a screen reader does not use itself.
  cmdScreenReader_ = Place(new QPushButton(tr("Keys for Screen &Readers"), this), FormPixels(600),
                           FormPixels(5880), FormPixels(2895), FormPixels(495));
  cmdScreenReader_->setObjectName(QStringLiteral("cmdScreenReader"));
  //: What a screen reader says of the button Keys for Screen Readers: Player 1's keys leave the
  //: numeric keypad, which screen readers use.
  cmdScreenReader_->setAccessibleDescription(
      tr("Keys that leave a screen reader's keys alone: Player 1 off the keypad"));
  cmdScreenReader_->setEnabled(false);
  connect(cmdScreenReader_, &QPushButton::clicked, this,
          [this] { SetKeys(ScreenReaderKeyBindings); });
  //: A button 97 px wide.
  cmdOk_ = FormButton(this, "cmdOk", tr("&Ok"), 2160);
  //: A button 97 px wide.
  cmdCancel_ = FormButton(this, "cmdCancel", tr("&Cancel"), 3600);
  cmdOk_->setDefault(true);
  cmdDefault_->setEnabled(false);
  cmdOk_->setEnabled(false);
  connect(cmdDefault_, &QPushButton::clicked, this, [this] { SetKeys(DefaultKeyBindings); });
  connect(cmdOk_, &QPushButton::clicked, this, &FrmKeys::OkClicked);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrmKeys::reject);
}

void FrmKeys::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (listFillState_ != kIdle) return;
  // The dialog comes up with its lists hidden; they appear as they are
  // brought up to date, after the dialog is on screen.
  listFillState_ = kFilling;
  setCursor(Qt::BusyCursor);
  QMetaObject::invokeMethod(this, &FrmKeys::FillLists, Qt::QueuedConnection);
}

void FrmKeys::FillLists() {
  if (listFillState_ != kFilling) return;  // closed before the filling began
  const QPointer<FrmKeys> alive(this);
  for (int a = 0; a < kKeyActionCount; ++a) {
    for (int p = 0; p < 2; ++p) {
      const int index = 2 * a + p;
      QComboBox& list = *cboKey_[index];
      const bool filling = filledLists_ <= index;
      if (filling) {
        AddKeys(list, p, a);
        ++filledLists_;
      }
      SelectCode(list, settings_.KeyBindings[p][a]);
      list.show();
      // Each list filled now appears on its own, and Cancel and the close box
      // work meanwhile; a list filled before only moves to its key, at once.
      if (!filling) continue;
      QCoreApplication::processEvents();
      if (!alive || listFillState_ == kIdle) return;
    }
  }
  cmdDefault_->setEnabled(true);
  cmdScreenReader_->setEnabled(true);
  cmdOk_->setEnabled(true);
  // The lists came up after the focus was given out: the keyboard starts
  // at the first of them, and Enter is OK's again. Cancel took the focus,
  // and with it Enter, only while it was the one button to take it.
  if (focusWidget() == nullptr || focusWidget() == cmdCancel_) {
    cboKey_[0]->setFocus();
    cmdOk_->setDefault(true);
  }
  unsetCursor();
  listFillState_ = kReady;
}

void FrmKeys::SelectCode(QComboBox& list, int code) {
  const auto key = std::find(KeyCodeTable.begin(), KeyCodeTable.end(), code);
  list.setCurrentIndex(key == KeyCodeTable.end() ? 0 : int(key - KeyCodeTable.begin()));
}

void FrmKeys::SetKeys(const std::array<std::array<uint8_t, kKeyActionCount>, 2>& bindings) {
  for (int p = 0; p < 2; ++p)
    for (int a = 0; a < kKeyActionCount; ++a) SelectCode(KeyList(p, a), bindings[p][a]);
}

bool FrmKeys::HasDuplicates() const {
  for (auto i = cboKey_.begin(); i != cboKey_.end(); ++i)
    for (auto j = std::next(i); j != cboKey_.end(); ++j)
      if ((*i)->currentIndex() == (*j)->currentIndex()) return true;
  return false;
}

void FrmKeys::OkClicked() {
  if (HasDuplicates() && ShowMessageBox(this, DuplicateKeysMessage()) != MessageAnswer::Ok) return;
  auto bindings = settings_.KeyBindings;
  StoreChange change;
  for (int p = 0; p < 2; ++p) {
    for (int a = 0; a < kKeyActionCount; ++a) {
      const uint8_t code = KeyCodeTable[KeyList(p, a).currentIndex()];
      if (code == bindings[p][a]) continue;
      bindings[p][a] = code;
      change.values.push_back({KeySectionNames[p], KeyActionNames[a], NumberText(code)});
    }
  }
  // The keys in use and the stored keys never differ: keys that cannot be
  // stored are not taken either, and the dialog stays open.
  if (!change.values.empty() && !store_.Apply(change)) {
    ShowMessageBox(this, KeysNotStoredMessage());
    return;
  }
  settings_.KeyBindings = bindings;
  accept();
}

void FrmKeys::done(int result) {
  listFillState_ = kIdle;
  for (QComboBox* list : cboKey_) list->hide();
  cmdDefault_->setEnabled(false);
  cmdScreenReader_->setEnabled(false);
  cmdOk_->setEnabled(false);
  unsetCursor();
  QDialog::done(result);
}

}  // namespace tavik
