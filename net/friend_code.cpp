#include "net/friend_code.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace tavik::net {

FriendCode FriendCode::New(const QString& nameplate) {
  const quint32 secret = QRandomGenerator::system()->bounded(100000u);
  return {nameplate, QStringLiteral("%1").arg(secret, kSecretDigits, 10, QLatin1Char('0'))};
}

std::optional<FriendCode> FriendCode::Parse(const QString& typed) {
  static const QRegularExpression form(
      QStringLiteral("^\\s*([1-9][0-9]{0,5})\\s*-\\s*([0-9]{%1})\\s*$").arg(kSecretDigits));
  const QRegularExpressionMatch match = form.match(typed);
  if (!match.hasMatch()) return std::nullopt;
  return FriendCode{match.captured(1), match.captured(2)};
}

}  // namespace tavik::net
