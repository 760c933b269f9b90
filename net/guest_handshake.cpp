#include "net/guest_handshake.h"

namespace tavik::net {

GuestHandshake::GuestHandshake(Connection& connection, std::string program,
                               const std::string& secret, bool returning, Join join,
                               QObject* parent)
    : QObject(parent),
      connection_(connection),
      exchange_(ExchangeRole::Guest, secret),
      join_(std::move(join)) {
  connect(&connection_, &Connection::Received, this, &GuestHandshake::Receive);
  // A host that found the secret wrong refuses in the clear.
  connect(&connection_, &Connection::KeyRefused, this, [this] { connection_.ReadClear(); });
  connection_.Send(Hello{std::move(program), kProtocolVersion, exchange_.OwnShare(), returning});
}

void GuestHandshake::Receive(const NetMessage& message) {
  if (const auto* refused = std::get_if<JoinRefused>(&message))
    return Refuse(refused->reason, refused->program);
  if (const auto* share = std::get_if<KeyShare>(&message); share != nullptr && !sharesExchanged_) {
    sharesExchanged_ = true;
    const std::optional<SessionKeys> keys = exchange_.Finish(share->share);
    if (!keys) return connection_.Close(ByeReason::Malformed);
    connection_.SealWith(keys->sending);
    connection_.OpenWith(keys->receiving);
    connection_.Send(join_);
    return;
  }
  const auto* welcome = std::get_if<Welcome>(&message);
  if (welcome == nullptr || !sharesExchanged_) return connection_.Close(ByeReason::OutOfTurn);
  Finish();
  emit Welcomed(*welcome);
}

// The owner hears of the refusal before the connection closes.
void GuestHandshake::Refuse(JoinRefusal reason, const std::string& hostProgram) {
  Finish();
  emit Refused(reason, QString::fromStdString(hostProgram));
  connection_.Close(ByeReason::Left);
}

// The connection's messages are no longer the handshake's.
void GuestHandshake::Finish() { connection_.disconnect(this); }

}  // namespace tavik::net
