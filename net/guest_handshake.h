#pragma once
// The guest's side of a join, on a connection just made: his Hello with his
// share of the key exchange, the host's KeyShare, then his Join, the first
// frame sealed under the keys. The host's Welcome opens under them too; a
// host who found the secret wrong answers in the clear.

#include <QObject>
#include <memory>
#include <string>

#include "net/connection.h"
#include "net/password_exchange.h"
#include "net/protocol.h"

namespace tavik::net {

class GuestHandshake : public QObject {
  Q_OBJECT
 public:
  // Sends the Hello at once. `secret` is the host's code, or the resume key
  // of a guest `returning` after a broken link.
  GuestHandshake(Connection& connection, std::string program, const std::string& secret,
                 bool returning, Join join, QObject* parent = nullptr);

 signals:
  // Either signal comes once and ends the handshake; the connection's next
  // messages are the owner's. Right after Refused the connection closes.
  void Welcomed(const tavik::net::Welcome& welcome);
  void Refused(tavik::net::JoinRefusal reason, const QString& hostProgram);

 private:
  void Receive(const NetMessage& message);
  void Refuse(JoinRefusal reason, const std::string& hostProgram);
  void Finish();

  Connection& connection_;
  PasswordExchange exchange_;
  Join join_;
  bool sharesExchanged_ = false;
};

}  // namespace tavik::net
