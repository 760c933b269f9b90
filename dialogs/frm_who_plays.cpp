#include "dialogs/frm_who_plays.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <utility>

#include "dialogs/dialog_parts.h"
#include "dialogs/option_texts.h"
#include "dialogs/take_options.h"
#include "engine/game.h"
#include "kit/dialog_form.h"

namespace tavik {
namespace {

constexpr int kClientWidth = 300;
constexpr int kClientHeight = 196;
constexpr int kIndent = 32;  // the computer's settings, under its choice

// "The computer moves every 6 seconds.", in the desktop's decimals.
QString SpeedNote(int speed) {
  const QString seconds = QLocale().toString((1000 - speed) / 100.0);
  //: Under the speed choices of the Who plays? dialog: %1 the seconds between two of the
  //: computer player's moves, "6" or "3.5".
  return QCoreApplication::translate("FrmWhoPlays", "The computer moves every %1 seconds.")
      .arg(seconds);
}

QRadioButton* Choice(QWidget* parent, const char* name, const QString& text, int left, int top,
                     int width) {
  auto* button = Place(new QRadioButton(text, parent), left, top, width, 20);
  button->setObjectName(QString::fromUtf8(name));
  return button;
}

}  // namespace

FrmWhoPlays::FrmWhoPlays(Game& game, SettingsStore& store, OptionsWindowHooks hooks,
                         QWidget* parent)
    : QDialog(parent), game_(game), store_(store), hooks_(std::move(hooks)) {
  //: The title of the short dialog of who plays, shown at the first start and by Game, New
  //: Game...
  SetUpFixedDialog(*this, tr("Who plays?"), kClientWidth, kClientHeight);
  BuildControls();
  const Settings& s = game_.settings;
  who_->button(static_cast<int>(OfferedWhoPlays(store_, game_.Seating())))->setChecked(true);
  optSpeed_[static_cast<size_t>(OfferedSpeedLevel(store_, s.ComputerSpeed))]->setChecked(true);
  chkMatchSpeed_->setChecked(s.MatchSpeed);
  ShowPick();
  ShowSpeedNote();
}

// Made in the order the focus moves through them.
void FrmWhoPlays::BuildControls() {
  who_ = new QButtonGroup(this);
  speed_ = new QButtonGroup(this);
  //: A choice of the Who plays? dialog: one player against the computer player.
  who_->addButton(Choice(this, "optComputer", tr("&Against the computer"), 12, 10, 276),
                  static_cast<int>(WhoPlays::Computer));
  int left = kIndent;
  for (size_t level = 0; level < kSpeedLevels.size(); ++level) {
    const QString name = QCoreApplication::translate("FrmWhoPlays", kSpeedLevels[level].name);
    optSpeed_[level] = Choice(this, QStringLiteral("optSpeed%1").arg(level).toUtf8().constData(),
                              name, left, 32, 62);
    // A screen reader hears what the word means, as the note below says it.
    optSpeed_[level]->setAccessibleDescription(SpeedNote(kSpeedLevels[level].speed));
    speed_->addButton(optSpeed_[level], static_cast<int>(level));
    left += 64;
  }
  lblSpeedNote_ = Place(new QLabel(this), kIndent, 54, kClientWidth - kIndent - 12, 16);
  lblSpeedNote_->setObjectName(QStringLiteral("lblSpeedNote"));
  chkMatchSpeed_ =
      Place(new QCheckBox(MatchSpeedCaption(), this), kIndent, 72, kClientWidth - kIndent - 12, 20);
  chkMatchSpeed_->setObjectName(QStringLiteral("chkMatchSpeed"));
  chkMatchSpeed_->setToolTip(MatchSpeedTip());
  chkMatchSpeed_->setAccessibleDescription(MatchSpeedTip());
  //: A choice of the Who plays? dialog: two people at one computer, one with the mouse and
  //: one with the keyboard, or both with the keyboard.
  who_->addButton(Choice(this, "optTwoPlayers", tr("&Two players at this computer"), 12, 100, 276),
                  static_cast<int>(WhoPlays::TwoPlayers));
  //: A choice of the Who plays? dialog: a game with a player at another computer; the Network
  //: menu opens after it, to host or to join a game.
  QRadioButton* network = Choice(this, "optNetwork", tr("Across the &network"), 12, 124, 276);
  //: The tip of the choice Across the network.
  network->setToolTip(tr("Then choose in the Network menu to host a game or to join one"));
  network->setAccessibleDescription(network->toolTip());
  who_->addButton(network, static_cast<int>(WhoPlays::Network));

  PlaceAnswers(*this,
               //: A button of the Who plays? dialog.
               {tr("&OK"), "cmdOk", {128, 160, 76, 25}},
               //: A button of the Who plays? dialog: closes it, changing nothing.
               {tr("&Cancel"), "cmdCancel", {212, 160, 76, 25}});
  connect(who_, &QButtonGroup::idToggled, this, [this] { ShowPick(); });
  connect(speed_, &QButtonGroup::idToggled, this, [this] { ShowSpeedNote(); });
}

void FrmWhoPlays::ShowPick() {
  const bool computer = Chosen() == WhoPlays::Computer;
  for (QRadioButton* level : optSpeed_) level->setEnabled(computer);
  lblSpeedNote_->setEnabled(computer);
  chkMatchSpeed_->setEnabled(computer);
}

void FrmWhoPlays::ShowSpeedNote() {
  lblSpeedNote_->setText(SpeedNote(kSpeedLevels[static_cast<size_t>(ChosenSpeedLevel())].speed));
}

WhoPlays FrmWhoPlays::Chosen() const { return static_cast<WhoPlays>(who_->checkedId()); }

int FrmWhoPlays::ChosenSpeedLevel() const { return speed_->checkedId(); }

void FrmWhoPlays::accept() {
  const OptionChoices choices = ChoicesFor(ChoicesFromSettings(game_.settings), Chosen(),
                                           ChosenSpeedLevel(), chkMatchSpeed_->isChecked());
  TakeOptions(*this, game_, store_, choices, hooks_);
}

}  // namespace tavik
