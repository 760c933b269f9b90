#include "net/line_hints.h"

#include <QList>
#include <QNetworkInterface>

namespace tavik::net {

std::vector<LineHint> OwnHints(quint16 port) {
  std::vector<LineHint> hints;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.isLoopback() || address.isLinkLocal() || address.isMulticast()) continue;
    if (hints.size() == kMostHints) break;
    hints.push_back({address, port});
  }
  return hints;
}

QByteArray EncodeHints(const std::vector<LineHint>& hints) {
  QByteArray text;
  for (const LineHint& hint : hints)
    text += hint.address.toString().toLatin1() + ' ' + QByteArray::number(hint.port) + '\n';
  return text;
}

std::optional<std::vector<LineHint>> DecodeHints(const QByteArray& text) {
  std::vector<LineHint> hints;
  if (text.isEmpty()) return hints;
  if (!text.endsWith('\n')) return std::nullopt;
  const QList<QByteArray> lines = text.chopped(1).split('\n');
  if (static_cast<size_t>(lines.size()) > kMostHints) return std::nullopt;
  for (const QByteArray& line : lines) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 2) return std::nullopt;
    const QHostAddress address(QString::fromLatin1(fields[0]));
    bool isNumber = false;
    const uint port = fields[1].toUInt(&isNumber);
    if (address.isNull() || !isNumber || port == 0 || port > 65535 ||
        fields[1] != QByteArray::number(port))
      return std::nullopt;
    hints.push_back({address, static_cast<quint16>(port)});
  }
  return hints;
}

}  // namespace tavik::net
