#include "dialogs/frm_hall_of_fame.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "dialogs/fame_places.h"
#include "kit/dialog_form.h"
#include "kit/message_boxes.h"

namespace tavik {
namespace {

constexpr int kClientWidth = 361;
constexpr int kClientHeight = 401;
constexpr int kFirstRowTop = 32;
constexpr int kRowStep = 32;
constexpr int kRowHeight = 25;

// Where each column stands: the place number, then the three values.
struct Column {
  int left;
  int width;
  const char* header;  // nullptr: no header
};
constexpr Column kPlaceColumn{8, 25, nullptr};
//: A column header 161 px wide, over the winners' names.
constexpr Column kNameColumn{48, 161, QT_TRANSLATE_NOOP("FrmHallOfFame", "Name")};
//: A column header 57 px wide, over the speed of the computer player each winner beat.
constexpr Column kSpeedColumn{224, 57, QT_TRANSLATE_NOOP("FrmHallOfFame", "Speed")};
//: A column header 57 px wide, over the rounds each won game took.
constexpr Column kRoundsColumn{296, 57, QT_TRANSLATE_NOOP("FrmHallOfFame", "Rounds")};

QString PlaceName(int place) {
  //: A place of the hall of fame, 1 to 10, as a screen reader names it.
  return QCoreApplication::translate("FrmHallOfFame", "Place %1").arg(place + 1);
}

// A place as a screen reader reads it, with the whole name: "Place 1: Ann,
// speed 800, 3 rounds", or "Place 4: empty".
QString PlaceWords(int place, const FameEntry* entry) {
  const QString number = QString::number(place + 1);
  //: A screen reader's words for an empty place of the hall of fame, 1 to 10.
  if (entry == nullptr)
    return QCoreApplication::translate("FrmHallOfFame", "Place %1: empty").arg(number);
  //: A screen reader's words for a place of the hall of fame: %1 the place (1 to 10), %2 the
  //: winner's name, %3 the speed of the computer player he beat, %n the rounds the game took.
  return QCoreApplication::translate("FrmHallOfFame", "Place %1: %2, speed %3, %n round(s)",
                                     nullptr, entry->Rounds)
      .arg(number, ShownFameName(entry->Name), QString::number(entry->Speed));
}

// `description`: what a screen reader says the label holds.
QLabel* RowLabel(QWidget* parent, const Column& column, int place, const char* stem,
                 const QString& description) {
  auto* label = Place(new QLabel(parent), column.left, kFirstRowTop + kRowStep * place,
                      column.width, kRowHeight);
  label->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(place));
  // Names are shown as typed, never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAccessibleDescription(description);
  return label;
}

// A name too long for its column ends in an ellipsis; the whole name is its
// tool tip and what a screen reader says.
void ShowName(QLabel& label, const std::string& name) {
  const QString whole = ShownFameName(name);
  const QString shown =
      label.fontMetrics().elidedText(whole, Qt::ElideRight, label.contentsRect().width());
  label.setText(shown);
  label.setToolTip(shown == whole ? QString() : whole);
  label.setAccessibleName(whole);
}

}  // namespace

QString ShownFameName(const std::string& name) {
  if (name == kAnonymousName) return QCoreApplication::translate("HallOfFame", name.c_str());
  return QString::fromStdString(name);
}

FrmHallOfFame::FrmHallOfFame(HallOfFameTable& table, SettingsStore& store, QWidget* parent)
    : QDialog(parent), table_(table), store_(store) {
  setObjectName(QStringLiteral("frmHallOfFame"));
  //: The title of the dialog of the ten best wins against the computer player.
  SetUpFixedDialog(*this, tr("Hall of Fame"), kClientWidth, kClientHeight);
  BuildControls();
  ShowPlaces();
}

void FrmHallOfFame::BuildControls() {
  for (const Column& column : {kNameColumn, kSpeedColumn, kRoundsColumn}) {
    auto* header =
        Place(new QLabel(QCoreApplication::translate("FrmHallOfFame", column.header), this),
              column.left, 8, column.width, 17);
    header->setFont(HeaderFont());
  }
  for (int i = 0; i < kFamePlaces; ++i) {
    const int place = i + 1;
    //: What a screen reader says a label of place %1 (1 to 10) holds: its number.
    QLabel* number =
        RowLabel(this, kPlaceColumn, i, "lblPlace", tr("Number of place %1").arg(place));
    number->setText(QString::number(place));
    number->setAccessibleName(PlaceName(i));
    //: What a screen reader says a label of place %1 (1 to 10) holds: the winner's name.
    lblName_[i] = RowLabel(this, kNameColumn, i, "lblName", tr("Name of place %1").arg(place));
    //: What a screen reader says a label of place %1 (1 to 10) holds: the speed of the
    //: computer player the winner beat.
    lblSpeed_[i] = RowLabel(this, kSpeedColumn, i, "lblSpeed", tr("Speed of place %1").arg(place));
    //: What a screen reader says a label of place %1 (1 to 10) holds: the rounds the game took.
    lblRounds_[i] =
        RowLabel(this, kRoundsColumn, i, "lblRounds", tr("Rounds of place %1").arg(place));
  }
  //: A button 97 px wide.
  cmdOk_ = Place(new QPushButton(tr("&OK"), this), 64, 360, 97, 33);
  cmdOk_->setObjectName(QStringLiteral("cmdOk"));
  cmdOk_->setAccessibleName(tr("OK"));
  cmdOk_->setDefault(true);
  //: A button 97 px wide; it asks twice before it empties the hall of fame.
  cmdClear_ = Place(new QPushButton(tr("Clear..."), this), 200, 360, 97, 33);
  cmdClear_->setObjectName(QStringLiteral("cmdClear"));
  cmdClear_->setAccessibleName(tr("Clear the hall of fame"));
  // OK is also the cancel button: Escape closes the dialog as QDialog does.
  connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdClear_, &QPushButton::clicked, this, &FrmHallOfFame::ClearCommand);
  // Made last, it follows the buttons in the Tab order and lies over the rows.
  places_ = Place(new FamePlaces(kRowStep, kRowHeight, this), kPlaceColumn.left, kFirstRowTop,
                  kRoundsColumn.left + kRoundsColumn.width - kPlaceColumn.left,
                  kRowStep * (kFamePlaces - 1) + kRowHeight);
  places_->setObjectName(QStringLiteral("lstPlaces"));
  //: The list of the ten places, as a screen reader names it.
  places_->setAccessibleName(tr("Places"));
}

// The rows up to the first empty place; that row and all after it are blank.
void FrmHallOfFame::ShowPlaces() {
  bool ended = false;
  std::array<QString, kFamePlaces> words;
  for (int i = 0; i < kFamePlaces; ++i) {
    const FameEntry& entry = table_[i];
    ended = ended || entry.Name.empty();
    ShowName(*lblName_[i], ended ? std::string() : entry.Name);
    lblSpeed_[i]->setText(ended ? QString() : QString::number(entry.Speed));
    lblRounds_[i]->setText(ended ? QString() : QString::number(entry.Rounds));
    words[static_cast<size_t>(i)] = PlaceWords(i, ended ? nullptr : &entry);
  }
  places_->SetPlaces(words);
}

// Two Yes answers empty every place. The table changes only once the store
// holds the empty table, so a failed write leaves both as they were.
void FrmHallOfFame::ClearCommand() {
  if (ShowMessageBox(this, ClearHallOfFameQuestion()) != MessageAnswer::Yes) return;
  if (ShowMessageBox(this, ClearHallOfFameWarning()) != MessageAnswer::Yes) return;
  const HallOfFameTable cleared{};
  if (!SaveHallOfFame(store_, cleared)) {
    ShowMessageBox(this, HallOfFameNotClearedMessage());
    return;
  }
  table_ = cleared;
  ShowPlaces();
}

}  // namespace tavik
