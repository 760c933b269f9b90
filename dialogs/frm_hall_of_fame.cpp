#include "dialogs/frm_hall_of_fame.h"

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
constexpr Column kNameColumn{48, 161, "Name"};
constexpr Column kSpeedColumn{224, 57, "Speed"};
constexpr Column kRoundsColumn{296, 57, "Rounds"};

QString PlaceName(int place) { return QStringLiteral("Place %1").arg(place + 1); }

// A place as a screen reader reads it, with the whole name: "Place 1: Ann,
// speed 800, 3 rounds", or "Place 4: empty".
QString PlaceWords(int place, const FameEntry* entry) {
  const QString head = PlaceName(place) + QStringLiteral(": ");
  if (entry == nullptr) return head + QStringLiteral("empty");
  return head + QString::fromStdString(entry->Name) + QStringLiteral(", speed ") +
         QString::number(entry->Speed) + QStringLiteral(", ") + QString::number(entry->Rounds) +
         (entry->Rounds == 1 ? QStringLiteral(" round") : QStringLiteral(" rounds"));
}

QLabel* RowLabel(QWidget* parent, const Column& column, int place, const char* stem,
                 const QString& what) {
  auto* label = Place(new QLabel(parent), column.left, kFirstRowTop + kRowStep * place,
                      column.width, kRowHeight);
  label->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(place));
  // Names are shown as typed, never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAccessibleDescription(QStringLiteral("%1 of place %2").arg(what).arg(place + 1));
  return label;
}

// A name too long for its column ends in an ellipsis; the whole name is its
// tool tip and what a screen reader says.
void ShowName(QLabel& label, const std::string& name) {
  const QString whole = QString::fromStdString(name);
  const QString shown =
      label.fontMetrics().elidedText(whole, Qt::ElideRight, label.contentsRect().width());
  label.setText(shown);
  label.setToolTip(shown == whole ? QString() : whole);
  label.setAccessibleName(whole);
}

}  // namespace

FrmHallOfFame::FrmHallOfFame(HallOfFameTable& table, SettingsStore& store, QWidget* parent)
    : QDialog(parent), table_(table), store_(store) {
  setObjectName(QStringLiteral("frmHallOfFame"));
  SetUpFixedDialog(*this, QStringLiteral("Hall of Fame"), kClientWidth, kClientHeight);
  BuildControls();
  ShowPlaces();
}

void FrmHallOfFame::BuildControls() {
  for (const Column& column : {kNameColumn, kSpeedColumn, kRoundsColumn}) {
    auto* header = Place(new QLabel(QString::fromLatin1(column.header), this), column.left, 8,
                         column.width, 17);
    header->setFont(HeaderFont());
  }
  for (int i = 0; i < kFamePlaces; ++i) {
    QLabel* number = RowLabel(this, kPlaceColumn, i, "lblPlace", QStringLiteral("Number"));
    number->setText(QString::number(i + 1));
    number->setAccessibleName(PlaceName(i));
    lblName_[i] = RowLabel(this, kNameColumn, i, "lblName", QStringLiteral("Name"));
    lblSpeed_[i] = RowLabel(this, kSpeedColumn, i, "lblSpeed", QStringLiteral("Speed"));
    lblRounds_[i] = RowLabel(this, kRoundsColumn, i, "lblRounds", QStringLiteral("Rounds"));
  }
  cmdOk_ = Place(new QPushButton(QStringLiteral("&OK"), this), 64, 360, 97, 33);
  cmdOk_->setObjectName(QStringLiteral("cmdOk"));
  cmdOk_->setAccessibleName(QStringLiteral("OK"));
  cmdOk_->setDefault(true);
  cmdClear_ = Place(new QPushButton(QStringLiteral("Clear..."), this), 200, 360, 97, 33);
  cmdClear_->setObjectName(QStringLiteral("cmdClear"));
  cmdClear_->setAccessibleName(QStringLiteral("Clear the hall of fame"));
  // OK is also the cancel button: Escape closes the dialog as QDialog does.
  connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdClear_, &QPushButton::clicked, this, &FrmHallOfFame::ClearCommand);
  // Made last, it follows the buttons in the Tab order and lies over the rows.
  places_ = Place(new FamePlaces(kRowStep, kRowHeight, this), kPlaceColumn.left, kFirstRowTop,
                  kRoundsColumn.left + kRoundsColumn.width - kPlaceColumn.left,
                  kRowStep * (kFamePlaces - 1) + kRowHeight);
  places_->setObjectName(QStringLiteral("lstPlaces"));
  places_->setAccessibleName(QStringLiteral("Places"));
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
