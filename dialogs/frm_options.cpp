#include "dialogs/frm_options.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "dialogs/assistive_events.h"
#include "dialogs/clickable_label.h"
#include "dialogs/dialog_announcer.h"
#include "dialogs/gap_preview.h"
#include "dialogs/option_scroll_bar.h"
#include "dialogs/option_texts.h"
#include "dialogs/picture_button.h"
#include "dialogs/take_options.h"
#include "engine/game.h"
#include "kit/dialog_form.h"
#include "resources/pictures.h"

namespace tavik {
namespace {

constexpr int kHighestShuffle = 1000;
// An arrow key moves the computer's speed by a tenth of a second a move; one
// step of a thousand would need a hundred presses to be felt.
constexpr int kSpeedStep = 10;
// The words at the speed bar's ends are smaller than the dialog's text.
constexpr double kSmallPoints = 7.0;

QString PlayerName(int player) {
  //: A heading 65 px wide over a player's pictures; Player 1 plays from the bottom of the table,
  //: Player 2 from the top.
  return QCoreApplication::translate("FrmOptions", "Player %1").arg(player + 1);
}

QLabel* HeadLabel(QWidget* parent, int index, const QString& text, int left, int top, int width,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = Place(new QLabel(text, parent), FormPixels(left), FormPixels(top),
                      FormPixels(width), FormPixels(255));
  label->setObjectName(QStringLiteral("lblHead%1").arg(index));
  label->setFont(HeaderFont());
  label->setAlignment(alignment);
  return label;
}

QLabel* ValueLabel(QWidget* parent, const QString& name, int top) {
  auto* label = Place(new QLabel(parent), FormPixels(4560), FormPixels(top), FormPixels(1575),
                      FormPixels(255));
  label->setObjectName(name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

QScrollBar* ScrollBar(QWidget* parent, const QString& name, const QString& accessibleName, int top,
                      int highest, int largeStep) {
  auto* bar = Place(new OptionScrollBar(parent), FormPixels(3000), FormPixels(top),
                    FormPixels(3135), FormPixels(255));
  bar->setObjectName(name);
  bar->setAccessibleName(accessibleName);
  bar->setRange(0, highest);
  bar->setSingleStep(1);
  bar->setPageStep(largeStep);
  // The value changes when the thumb is let go; while it is dragged only the
  // label follows it.
  bar->setTracking(false);
  return bar;
}

// The value label shows `text`; a screen reader hears the same words as the
// bar's description, told on every change, since Qt's bridge gives the value
// itself only as a number.
void ShowBarValue(QLabel& label, QScrollBar& bar, const QString& text, const QString& words) {
  label.setText(text);
  SetSpokenDescription(bar, words);
  AnnounceInDialog(bar, words);
}

// The small words at the ends of the speed's scroll bar, under it.
QLabel* EndLabel(QWidget* parent, const QString& name, const QString& text, int left,
                 Qt::Alignment alignment) {
  auto* label = Place(new QLabel(text, parent), FormPixels(left), FormPixels(1095), FormPixels(900),
                      FormPixels(210));
  label->setObjectName(name);
  label->setFont(DialogFont(kSmallPoints));
  label->setAlignment(alignment | Qt::AlignTop);
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, int left) {
  auto* button = Place(new QPushButton(text, parent), FormPixels(left), FormPixels(4080),
                       FormPixels(1215), FormPixels(495));
  button->setObjectName(QString::fromUtf8(name));
  return button;
}

}  // namespace

FrmOptions::FrmOptions(Game& game, SettingsStore& store, OptionsWindowHooks hooks, QWidget* parent)
    : QDialog(parent), game_(game), store_(store), hooks_(std::move(hooks)) {
  //: The title of the dialog of the game's options.
  SetUpFixedDialog(*this, tr("Options"), FormPixels(6510), FormPixels(4695));
  BuildControls();
  Open();
}

// Made in the order the focus moves through them.
void FrmOptions::BuildControls() {
  for (int player = 0; player < 2; ++player) {
    const int left = player == 0 ? 240 : 1560;
    HeadLabel(this, 5 + player, PlayerName(player), left, 120, 975, Qt::AlignCenter);
    // On a button's face a little larger than the picture, which shows it
    // can be pressed.
    imgControl_[player] = Place(new PictureButton(this, true), FormPixels(left + 120),
                                FormPixels(330), FormPixels(720), FormPixels(525));
    imgControl_[player]->setObjectName(QStringLiteral("imgControl%1").arg(player));
    connect(imgControl_[player], &QAbstractButton::clicked, this,
            [this, player] { ControlClick(player); });
    lblControl_[player] = Place(new ClickableLabel(this), FormPixels(left), FormPixels(840),
                                FormPixels(975), FormPixels(255));
    lblControl_[player]->setObjectName(QStringLiteral("lblControl%1").arg(player));
    lblControl_[player]->setAlignment(Qt::AlignCenter);
    lblControl_[player]->onClick = [this, player] { ControlClick(player); };
    imgCursor_[player] = Place(new PictureButton(this), FormPixels(left + 240), FormPixels(1200),
                               FormPixels(480), FormPixels(480));
    imgCursor_[player]->setObjectName(QStringLiteral("imgCursor%1").arg(player));
    connect(imgCursor_[player], &QAbstractButton::clicked, this,
            [this, player] { CursorClick(player); });
  }
  picPreview_ = Place(new GapPreview(this), FormPixels(2160), FormPixels(1800), FormPixels(615),
                      FormPixels(2250));
  picPreview_->setObjectName(QStringLiteral("picPreview"));
  //: A small picture of a row as the gaps below spread it; a row is one of a player's five
  //: piles on the table, face-down cards under face-up ones.
  picPreview_->setAccessibleName(tr("Preview of a row"));
  picPreview_->setToolTip(PreviewTip());

  // The check box is two lines high: its text goes on two lines, and a
  // screen reader hears it on one.
  //: A check box 209 px wide and two lines high, its text broken into two lines. Exit, Load
  //: and New Game are commands of the Game menu, before which the program offers to save.
  const QString prompts = tr("Prompt for Save on Exit, Load\nand New Game.");
  chkSavePrompts_ = Place(new QCheckBox(prompts, this), FormPixels(3000), FormPixels(120),
                          FormPixels(3135), FormPixels(375));
  chkSavePrompts_->setObjectName(QStringLiteral("chkSavePrompts"));
  chkSavePrompts_->setAccessibleName(QString(prompts).replace(QLatin1Char('\n'), QLatin1Char(' ')));

  //: A heading 97 px wide over the scroll bar of how fast the computer player moves.
  const QString speed = tr("Computer Speed");
  HeadLabel(this, 3, speed, 3000, 600, 1455);
  lblSpeed_ = ValueLabel(this, QStringLiteral("lblSpeed"), 600);
  hsbSpeed_ = ScrollBar(this, QStringLiteral("hsbSpeed"), speed, 840, 999, 100);
  hsbSpeed_->setSingleStep(kSpeedStep);
  //: Small words 60 px wide under the left end of the computer's speed scroll bar: that way the
  //: computer waits longer between its moves.
  EndLabel(this, QStringLiteral("lblSlower"), tr("slower"), 3000, Qt::AlignLeft);
  //: Small words 60 px wide under the right end of the computer's speed scroll bar.
  EndLabel(this, QStringLiteral("lblFaster"), tr("faster"), 5235, Qt::AlignRight);
  //: A heading 81 px wide over the scroll bar of how many times two cards swap places when the
  //: cards are shuffled.
  const QString shuffling = tr("Shuffling");
  HeadLabel(this, 4, shuffling, 3000, 1320, 1215);
  lblShuffle_ = ValueLabel(this, QStringLiteral("lblShuffle"), 1320);
  hsbShuffle_ = ScrollBar(this, QStringLiteral("hsbShuffle"), shuffling, 1560, kHighestShuffle, 10);
  //: A check box 209 px wide. A spit turns a card from each player's draw pile onto the play
  //: piles once both have asked for it; the delay counts 3, 2, 1 before it.
  chkSpitDelay_ = Place(new QCheckBox(tr("Spit Delay"), this), FormPixels(3000), FormPixels(2160),
                        FormPixels(3135), FormPixels(255));
  chkSpitDelay_->setObjectName(QStringLiteral("chkSpitDelay"));
  chkMatchSpeed_ = Place(new QCheckBox(MatchSpeedCaption(), this), FormPixels(3000),
                         FormPixels(2460), FormPixels(3135), FormPixels(255));
  chkMatchSpeed_->setObjectName(QStringLiteral("chkMatchSpeed"));
  chkMatchSpeed_->setToolTip(MatchSpeedTip());
  chkMatchSpeed_->setAccessibleDescription(MatchSpeedTip());

  const struct {
    int head;
    QString text;
    int width;
    int top;
  } gaps[] = {
      //: A heading 97 px wide over the scroll bar of how far apart the face-down cards of a
      //: row are spread.
      {1, tr("Face Down Gap"), 1455, 2760},
      //: A heading 89 px wide over the scroll bar of how far apart the face-up cards of a row
      //: are spread.
      {0, tr("Face Up Gap"), 1335, 3360},
  };
  for (int gap = 0; gap < 2; ++gap) {
    HeadLabel(this, gaps[gap].head, gaps[gap].text, 3000, gaps[gap].top, gaps[gap].width);
    lblGap_[gap] = ValueLabel(this, QStringLiteral("lblGap%1").arg(gap), gaps[gap].top);
    hsbGap_[gap] = ScrollBar(this, QStringLiteral("hsbGap%1").arg(gap), gaps[gap].text,
                             gaps[gap].top + 240, 100, 10);
  }

  for (const auto signal : {&QScrollBar::sliderMoved, &QScrollBar::valueChanged}) {
    connect(hsbSpeed_, signal, this, &FrmOptions::ShowSpeed);
    connect(hsbShuffle_, signal, this, &FrmOptions::ShowShuffle);
  }
  for (int gap = 0; gap < 2; ++gap) {
    connect(hsbGap_[gap], &QScrollBar::sliderMoved, this, [this, gap](int v) { ShowGap(gap, v); });
    connect(hsbGap_[gap], &QScrollBar::valueChanged, this,
            [this, gap](int v) { GapChanged(gap, v); });
  }

  //: A button 81 px wide that opens the dialog of the players' keys.
  QPushButton* keys = Button(this, "cmdKeys", tr("&Keys..."), 120);
  //: A button 81 px wide that opens the dialog of the cards' back.
  QPushButton* deck = Button(this, "cmdDeck", tr("&Deck..."), 1320);
  //: A button 81 px wide: every choice of this dialog back to the program's first start.
  QPushButton* defaults = Button(this, "cmdDefault", tr("&Set Defaults"), 2640);
  //: A button 81 px wide.
  QPushButton* ok = Button(this, "cmdOk", tr("&OK"), 3960);
  //: A button 81 px wide.
  QPushButton* cancel = Button(this, "cmdCancel", tr("&Cancel"), 5175);
  ok->setDefault(true);
  connect(keys, &QPushButton::clicked, this, [this] { hooks_.showKeys(); });
  connect(deck, &QPushButton::clicked, this, [this] {
    hooks_.showDeck();
    DrawGapPreview();  // the back may have changed
  });
  connect(defaults, &QPushButton::clicked, this, &FrmOptions::SetDefaults);
  connect(ok, &QPushButton::clicked, this, &FrmOptions::accept);
  connect(cancel, &QPushButton::clicked, this, &FrmOptions::reject);
}

// Fills the controls from the settings.
void FrmOptions::Open() {
  const Settings& s = game_.settings;
  const OptionChoices choices = ChoicesFromSettings(s);
  controlChoice_ = choices.control;
  cursorChoice_ = choices.cursor;
  for (int player = 0; player < 2; ++player) {
    ShowControlChoice(player);
    ShowCursorChoice(player);
  }
  chkSavePrompts_->setChecked(choices.savePrompts);
  hsbSpeed_->setValue(choices.speed);
  ShowSpeed(choices.speed);
  chkSpitDelay_->setChecked(choices.spitDelay);
  chkMatchSpeed_->setChecked(choices.matchSpeed);
  // More swaps than the scroll bar offers can only come from a hand-edited
  // store: the bar reaches that far, so the number shows and stays unless
  // the person moves it.
  hsbShuffle_->setMaximum(std::max<int>(kHighestShuffle, choices.shuffleTimes));
  hsbShuffle_->setValue(choices.shuffleTimes);
  ShowShuffle(choices.shuffleTimes);
  for (int gap = 0; gap < 2; ++gap) {
    const QSignalBlocker quiet(hsbGap_[gap]);
    hsbGap_[gap]->setValue(choices.gapHundredths[gap]);
    ShowGap(gap, choices.gapHundredths[gap]);
  }
  DrawGapPreview();
}

void FrmOptions::ShowControlChoice(int player) {
  const SeatControl kind = controlChoice_[static_cast<size_t>(player)];
  lblControl_[player]->setText(ControlKindName(kind));
  imgControl_[player]->SetPicture(
      LoadIconPicture(QStringLiteral("CONTROL_%1").arg(static_cast<int>(kind))));
  // The picture's name and its description, the tip, say the new choice;
  // assistive technology hears both change.
  //: A control picture as a screen reader names it: %1 the player, 1 or 2; %2 who plays him
  //: (Mouse, Keyboard or Computer).
  SetSpokenName(*imgControl_[player],
                tr("Player %1: %2").arg(QString::number(player + 1), ControlKindName(kind)));
  // Either player's next click may push the other on: both tips follow.
  for (int p = 0; p < 2; ++p) {
    const QString tip = ControlTip(controlChoice_, p);
    imgControl_[p]->setToolTip(tip);
    lblControl_[p]->setToolTip(tip);
    SetSpokenDescription(*imgControl_[p], tip);
  }
}

void FrmOptions::ShowCursorChoice(int player) {
  const int picture = cursorChoice_[player];
  imgCursor_[player]->SetPicture(LoadIconPicture(QStringLiteral("CURSOR_%1").arg(picture)));
  //: A cursor picture as a screen reader names it: %1 the player, 1 or 2; %2 the colour of
  //: the target that shows where his keyboard cursor or mouse pointer is.
  SetSpokenName(
      *imgCursor_[player],
      tr("Player %1 cursor: %2").arg(QString::number(player + 1), CursorColourName(picture)));
  const QString tip = CursorTip(player, picture);
  imgCursor_[player]->setToolTip(tip);
  SetSpokenDescription(*imgCursor_[player], tip);
}

void FrmOptions::ControlClick(int player) {
  const Seats before = controlChoice_;
  controlChoice_ = AdvanceControl(controlChoice_, player);
  const auto other = static_cast<size_t>(1 - player);
  // The clicked picture first: its new name is told before its new tip.
  ShowControlChoice(player);
  QString said = imgControl_[player]->accessibleName();
  if (controlChoice_[other] != before[other]) {
    ShowControlChoice(1 - player);
    //: Said when a click changes both players' control: %1 the clicked picture's new name
    //: ("Player 1: Mouse"), %2 the other picture's ("Player 2: Keyboard").
    said = tr("%1. %2").arg(said, imgControl_[1 - player]->accessibleName());
  }
  AnnounceInDialog(*imgControl_[player], said);
}

void FrmOptions::CursorClick(int player) {
  cursorChoice_[player] = static_cast<int16_t>((cursorChoice_[player] + 1) % 6);
  ShowCursorChoice(player);
  AnnounceInDialog(*imgCursor_[player], imgCursor_[player]->accessibleName());
}

void FrmOptions::ShowSpeed(int speed) {
  ShowBarValue(*lblSpeed_, *hsbSpeed_, SpeedText(speed), SpeedWords(speed));
}

void FrmOptions::ShowShuffle(int swaps) {
  ShowBarValue(*lblShuffle_, *hsbShuffle_, ShuffleText(swaps), ShuffleWords(swaps));
}

void FrmOptions::ShowGap(int gap, int hundredths) {
  ShowBarValue(*lblGap_[gap], *hsbGap_[gap], GapText(hundredths), GapWords(hundredths));
}

void FrmOptions::GapChanged(int gap, int value) {
  ShowGap(gap, value);
  if (GapPreview::GapPixels(value) != previewGap_[gap]) DrawGapPreview();
}

void FrmOptions::DrawGapPreview() {
  for (int gap = 0; gap < 2; ++gap) previewGap_[gap] = GapPreview::GapPixels(hsbGap_[gap]->value());
  picPreview_->Draw(game_.settings.DeckBack, previewGap_);
}

void FrmOptions::SetDefaults() {
  const OptionChoices defaults = DefaultChoices();
  controlChoice_ = defaults.control;
  cursorChoice_ = defaults.cursor;
  for (int player = 0; player < 2; ++player) {
    ShowControlChoice(player);
    ShowCursorChoice(player);
  }
  hsbSpeed_->setValue(defaults.speed);
  chkSpitDelay_->setChecked(defaults.spitDelay);
  chkMatchSpeed_->setChecked(defaults.matchSpeed);
  hsbShuffle_->setValue(defaults.shuffleTimes);
  for (int gap = 0; gap < 2; ++gap) hsbGap_[gap]->setValue(defaults.gapHundredths[gap]);
  chkSavePrompts_->setChecked(defaults.savePrompts);
}

OptionChoices FrmOptions::Choices() const {
  OptionChoices c;
  c.control = controlChoice_;
  c.cursor = cursorChoice_;
  c.savePrompts = chkSavePrompts_->isChecked();
  c.speed = static_cast<int16_t>(hsbSpeed_->value());
  c.spitDelay = chkSpitDelay_->isChecked();
  c.matchSpeed = chkMatchSpeed_->isChecked();
  c.shuffleTimes = static_cast<int16_t>(hsbShuffle_->value());
  c.gapHundredths = {hsbGap_[0]->value(), hsbGap_[1]->value()};
  return c;
}

void FrmOptions::accept() { TakeOptions(*this, game_, store_, Choices(), hooks_); }

}  // namespace tavik
