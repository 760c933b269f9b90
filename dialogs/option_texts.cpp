#include "dialogs/option_texts.h"

#include <QCoreApplication>
#include <QLocale>

namespace tavik {
namespace {

constexpr const char* kKindNames[] = {
    //: Who plays a side: the mouse. A label 65 px wide under the player's control picture.
    QT_TRANSLATE_NOOP("OptionTexts", "Mouse"),
    //: Who plays a side: his keys of the shared keyboard. A label 65 px wide under the
    //: player's control picture.
    QT_TRANSLATE_NOOP("OptionTexts", "Keyboard"),
    //: Who plays a side: the computer player. A label 65 px wide under the player's control
    //: picture.
    QT_TRANSLATE_NOOP("OptionTexts", "Computer"),
};
//: The colour of a player's cursor picture, the target that shows where he points.
constexpr const char* kCursorColours[] = {
    QT_TRANSLATE_NOOP("OptionTexts", "Blue"),  QT_TRANSLATE_NOOP("OptionTexts", "Cyan"),
    QT_TRANSLATE_NOOP("OptionTexts", "Green"), QT_TRANSLATE_NOOP("OptionTexts", "Yellow"),
    QT_TRANSLATE_NOOP("OptionTexts", "Red"),   QT_TRANSLATE_NOOP("OptionTexts", "Magenta")};
constexpr int kCursorCount = 6;

QString Translated(const char* text) { return QCoreApplication::translate("OptionTexts", text); }

// A value label's text: the words a screen reader hears, and a full stop.
QString Shown(const QString& words) {
  //: A value label right of a heading of the options dialog, 105 px wide: %1 the value in
  //: words ("800 (2 seconds)"), then a full stop.
  return QCoreApplication::translate("OptionTexts", "%1.").arg(words);
}

}  // namespace

QString HundredthsText(int hundredths) {
  const int whole = hundredths / 100;
  const int fraction = hundredths % 100;
  if (fraction == 0) return QString::number(whole);
  QString digits = QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
  if (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
  // The desktop's own decimal point, as for every number and date it shows.
  return QString::number(whole) + QLocale().decimalPoint() + digits;
}

// The computer moves every 10 x (1000 - speed) milliseconds.
QString SpeedWords(int speed) {
  //: The computer player's speed: %1 the speed, 0 to 999; %2 the seconds between two of its
  //: moves, such as 2 or 0.5.
  return QCoreApplication::translate("OptionTexts", "%1 (%2 seconds)")
      .arg(QString::number(speed), HundredthsText(1000 - speed));
}

QString ShuffleWords(int swaps) {
  //: The shuffle makes no swaps: the cards are dealt in order.
  if (swaps == 0) return QCoreApplication::translate("OptionTexts", "Don't shuffle");
  //: How many times two cards swap places when the cards are shuffled, 1 to 1000. English says
  //: "times" for 1 too.
  return QCoreApplication::translate("OptionTexts", "%n times", nullptr, swaps);
}

QString GapWords(int hundredths) {
  //: How far apart the cards of a row are spread: not at all, each covers the one under it.
  if (hundredths == 0) return QCoreApplication::translate("OptionTexts", "No gap");
  //: How far apart the cards of a row are spread: a whole card's height.
  if (hundredths == 100) return QCoreApplication::translate("OptionTexts", "Whole card");
  //: How far apart the cards of a row are spread: %1 a part of a card's height, such as 0.17.
  return QCoreApplication::translate("OptionTexts", "%1 of a card").arg(HundredthsText(hundredths));
}

QString SpeedText(int speed) { return Shown(SpeedWords(speed)); }
QString ShuffleText(int swaps) { return Shown(ShuffleWords(swaps)); }
QString GapText(int hundredths) { return Shown(GapWords(hundredths)); }

QString ControlKindName(SeatControl control) {
  return Translated(kKindNames[static_cast<size_t>(control)]);
}

QString CursorColourName(int picture) { return Translated(kCursorColours[picture]); }

// The kinds cycle, and one may push the other player on: the tip names
// exactly what the next click gives both players.
QString ControlTip(const Seats& seats, int player) {
  const auto mine = static_cast<size_t>(player);
  const auto other = static_cast<size_t>(1 - player);
  const Seats next = AdvanceControl(seats, player);
  const QString number = QString::number(player + 1);
  if (next[other] == seats[other]) {
    //: The tip of a player's control picture: %1 the player, 1 or 2; %2 who plays him now; %3
    //: who plays him after a click (Mouse, Keyboard or Computer).
    return QCoreApplication::translate("OptionTexts", "Player %1: %2. Click for %3")
        .arg(number, ControlKindName(seats[mine]), ControlKindName(next[mine]));
  }
  //: The tip of a player's control picture when a click changes the other player too: %1 the
  //: player, 1 or 2; %2 who plays him now; %3 who plays him after a click; %4 the other player;
  //: %5 who plays the other player after it.
  return QCoreApplication::translate("OptionTexts",
                                     "Player %1: %2. Click for %3; Player %4 changes to %5")
      .arg(number, ControlKindName(seats[mine]), ControlKindName(next[mine]),
           QString::number(2 - player), ControlKindName(next[other]));
}

QString CursorTip(int player, int picture) {
  //: The tip of a player's cursor picture: %1 the player, 1 or 2; %2 its colour now; %3 its
  //: colour after a click.
  return QCoreApplication::translate("OptionTexts", "Player %1's cursor: %2. Click for %3")
      .arg(QString::number(player + 1), CursorColourName(picture),
           CursorColourName((picture + 1) % kCursorCount));
}

QString PreviewTip() {
  //: The tip of the picture of a row. A row is one of a player's five piles on the table; the
  //: gap bars are the scroll bars Face Down Gap and Face Up Gap.
  return QCoreApplication::translate(
      "OptionTexts",
      "A row at these gaps: a face-down card, then two face-up cards. The gap bars change it");
}

QString MatchSpeedCaption() {
  //: A check box: the computer player's speed follows the player's results, round by round, so
  //: that a beginner and an expert both get a close game. M is its Alt letter.
  return QCoreApplication::translate("OptionTexts", "&Match my speed");
}

QString MatchSpeedTip() {
  //: The tip of the check box Match my speed.
  return QCoreApplication::translate("OptionTexts",
                                     "The computer's speed follows your results, round by round");
}

}  // namespace tavik
