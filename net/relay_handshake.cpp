#include "net/relay_handshake.h"

namespace tavik::net {
namespace {

// The relay's answers are a word or two.
constexpr qsizetype kLongestAnswer = 64;

}  // namespace

QByteArray RelayRequest(const RelayToken& token, const QString& side) {
  const QByteArray hex =
      QByteArray(reinterpret_cast<const char*>(token.data()), static_cast<qsizetype>(token.size()))
          .toHex();
  return "please relay " + hex + " for side " + side.toLatin1() + "\n";
}

RelayAnswer ReadRelayAnswer(const QByteArray& received, qsizetype& used) {
  const qsizetype end = received.indexOf('\n');
  if (end == -1)
    return received.size() > kLongestAnswer ? RelayAnswer::Refused : RelayAnswer::NeedMore;
  if (received.left(end) != "ok") return RelayAnswer::Refused;
  used = end + 1;
  return RelayAnswer::Ok;
}

}  // namespace tavik::net
