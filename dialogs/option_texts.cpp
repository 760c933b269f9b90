#include "dialogs/option_texts.h"

namespace tavik {
namespace {

constexpr const char* kKindNames[] = {"Mouse", "Keyboard", "Computer"};
constexpr const char* kCursorColours[] = {"Blue", "Cyan", "Green", "Yellow", "Red", "Magenta"};
constexpr int kCursorCount = 6;

QString PlayerName(int player) { return QStringLiteral("Player %1").arg(player + 1); }

}  // namespace

QString HundredthsText(int hundredths) {
  const int whole = hundredths / 100;
  const int fraction = hundredths % 100;
  if (fraction == 0) return QString::number(whole);
  QString digits = QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
  if (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
  return QString::number(whole) + QLatin1Char('.') + digits;
}

// The computer moves every 10 x (1000 - speed) milliseconds.
QString SpeedWords(int speed) {
  return QString::number(speed) + QStringLiteral(" (") + HundredthsText(1000 - speed) +
         QStringLiteral(" seconds)");
}

QString ShuffleWords(int swaps) {
  if (swaps == 0) return QStringLiteral("Don't shuffle");
  return QString::number(swaps) + QStringLiteral(" times");
}

QString GapWords(int hundredths) {
  if (hundredths == 0) return QStringLiteral("No gap");
  if (hundredths == 100) return QStringLiteral("Whole card");
  return HundredthsText(hundredths) + QStringLiteral(" of a card");
}

QString SpeedText(int speed) { return SpeedWords(speed) + QLatin1Char('.'); }
QString ShuffleText(int swaps) { return ShuffleWords(swaps) + QLatin1Char('.'); }
QString GapText(int hundredths) { return GapWords(hundredths) + QLatin1Char('.'); }

QString ControlKindName(SeatControl control) {
  return QString::fromUtf8(kKindNames[static_cast<size_t>(control)]);
}

QString CursorColourName(int picture) { return QString::fromUtf8(kCursorColours[picture]); }

// The kinds cycle, and one may push the other player on: the tip names
// exactly what the next click gives both players.
QString ControlTip(const Seats& seats, int player) {
  const auto mine = static_cast<size_t>(player);
  const auto other = static_cast<size_t>(1 - player);
  const Seats next = AdvanceControl(seats, player);
  QString tip = PlayerName(player) + QStringLiteral(": ") + ControlKindName(seats[mine]) +
                QStringLiteral(". Click for ") + ControlKindName(next[mine]);
  if (next[other] != seats[other])
    tip += QStringLiteral("; ") + PlayerName(1 - player) + QStringLiteral(" changes to ") +
           ControlKindName(next[other]);
  return tip;
}

QString CursorTip(int player, int picture) {
  return PlayerName(player) + QStringLiteral("'s cursor: ") + CursorColourName(picture) +
         QStringLiteral(". Click for ") + CursorColourName((picture + 1) % kCursorCount);
}

QString PreviewTip() {
  return QStringLiteral(
      "A row at these gaps: a face-down card, then two face-up cards. The gap bars change it");
}

}  // namespace tavik
