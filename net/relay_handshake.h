#pragma once
// The transit relay's handshake: each of the pair connects, sends one line
// naming the pair's token and its own side, and the relay answers "ok" once
// both have come; from then on it copies bytes between them, blind to what
// they are (frames sealed end to end).

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace tavik::net {

using RelayToken = std::array<uint8_t, 32>;

// "please relay HEXTOKEN for side HEXSIDE\n"; the side is sixteen hex digits.
QByteArray RelayRequest(const RelayToken& token, const QString& side);

enum class RelayAnswer {
  NeedMore,  // no whole line yet
  Ok,        // the pair is joined: what follows the line is the other's
  Refused,   // any other line, or a line too long to be the relay's
};
// What the relay has said in `received` so far; on Ok, `used` is the
// answer's length, the bytes after it being the other side's.
RelayAnswer ReadRelayAnswer(const QByteArray& received, qsizetype& used);

}  // namespace tavik::net
