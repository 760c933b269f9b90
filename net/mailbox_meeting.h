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
#include <memory>
#include <optional>
#include <string>

#include "net/frame_cipher.h"
#include "net/mailbox_client.h"
#include "net/password_exchange.h"

namespace tavik::net {

class MailboxMeeting : public QObject {
  Q_OBJECT
 public:
  // `client`'s mailbox is open, or about to be.
  MailboxMeeting(MailboxClient& client, ExchangeRole role, const std::string& secret,
                 QObject* parent = nullptr);
  // Adds this side's share.
  void Start();
  // This side's note, given once it is known, before or after the other's
  // share: it goes out sealed after the version.
  void Note(const QByteArray& note);

 signals:
  // The other side proved it has the same keys, and this side's note has
  // gone to him: these are this side's keys, and that is his note.
  void Met(const tavik::net::SessionKeys& keys, const QByteArray& note);
  void WrongCode();

 private:
  void Received(const QString& phase, const QByteArray& body);
  // The version, then the note, each as soon as it can be sealed.
  void Send();
  // The other's version, then his note, once both they and the keys are
  // here.
  void Check();
  void Finish();
  void Refuse();

  MailboxClient& client_;
  PasswordExchange exchange_;
  std::optional<SessionKeys> keys_;
  std::optional<FrameCipher> sealing_;  // once the keys are here
  std::optional<QByteArray> note_;
  bool noteSent_ = false;
  // The other side's version and note as they came: the server keeps no
  // order, so either may come before his share.
  std::optional<QByteArray> version_;
  std::optional<QByteArray> theirNote_;
  std::optional<QByteArray> opened_;  // his note, opened
  bool done_ = false;                 // his messages are judged
};

}  // namespace tavik::net
