#include "dialogs/option_texts.h"

namespace tavik {

QString HundredthsText(int hundredths) {
  const int whole = hundredths / 100;
  const int fraction = hundredths % 100;
  if (fraction == 0) return QString::number(whole);
  QString digits = QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
  if (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
  return QString::number(whole) + QLatin1Char('.') + digits;
}

// The computer moves every 10 x (1000 - speed) milliseconds.
QString SpeedText(int speed) {
  return QString::number(speed) + QStringLiteral(" (") + HundredthsText(1000 - speed) +
         QStringLiteral(" seconds).");
}

QString ShuffleText(int swaps) {
  if (swaps == 0) return QStringLiteral("Don't shuffle.");
  return QString::number(swaps) + QStringLiteral(" times.");
}

QString GapText(int hundredths) {
  if (hundredths == 0) return QStringLiteral("No gap.");
  if (hundredths == 100) return QStringLiteral("Whole card.");
  return HundredthsText(hundredths) + QStringLiteral(" of a card.");
}

}  // namespace tavik
