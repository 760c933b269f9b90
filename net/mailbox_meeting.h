#pragma once
// The key exchange of two copies that met in a mailbox (net/mailbox_client.h):
// the same exchange as a join on one network (net/password_exchange.h), its
// shares carried as the mailbox's "pake" messages, then each side's
// "version" message sealed under its new keys, and its note (the host's ways
// to be reached: net/line_hints.h) sealed after it. The other's version
// opens only if both used the same secret: then they have met; if it does
// not, the code was wrong, and both sides say so. The server sees shares and
// sealed bytes only.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/mailbox_client.h"
#include "net/password_exchange.h"

namespace tavik::net {

class MailboxMeeting : public QObject {
  Q_OBJECT
 public:
  // `client`'s mailbox is open, or about to be.
  // `note` is asked for once the other's share has come: what it says may
  // have been learnt meanwhile.
  MailboxMeeting(MailboxClient& client, ExchangeRole role, const std::string& secret,
                 std::function<QByteArray()> note, QObject* parent = nullptr);
  // Adds this side's share.
  void Start();

 signals:
  // The other side proved it has the same keys: these are this side's,
  // and that is the other side's note.
  void Met(const tavik::net::SessionKeys& keys, const QByteArray& note);
  void WrongCode();

 private:
  void Received(const QString& phase, const QByteArray& body);
  // The other's version, then his note, once both they and the keys are
  // here.
  void Check();

  MailboxClient& client_;
  PasswordExchange exchange_;
  std::function<QByteArray()> note_;
  std::optional<SessionKeys> keys_;
  // The other side's version and note as they came: the server keeps no
  // order, so either may come before his share.
  std::optional<QByteArray> version_;
  std::optional<QByteArray> theirNote_;
  bool done_ = false;
};

}  // namespace tavik::net
