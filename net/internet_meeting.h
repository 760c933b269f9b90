#pragma once
// How the two copies of a game across the internet meet: in a mailbox of
// the rendezvous server (net/mailbox_client.h), the host's copy by a new
// nameplate that becomes his code, his friend's by the code he typed; there
// they prove to each other that they hold the same secret
// (net/mailbox_meeting.h) and the host's copy tells the ways to it. After
// that the mailbox is closed: the game goes on a line of its own.

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <optional>

#include "net/friend_code.h"
#include "net/mailbox_client.h"
#include "net/mailbox_meeting.h"

namespace tavik::net {

class InternetMeeting : public QObject {
  Q_OBJECT
 public:
  // How long a host's code waits for his friend before it is spent.
  static constexpr std::chrono::minutes kCodePatience{10};
  // How long the server may take to answer at all.
  static constexpr std::chrono::seconds kServerPatience{10};
  // How long a friend waits, once in the mailbox, for the host's copy to
  // meet him there.
  static constexpr std::chrono::seconds kHostPatience{30};

  InternetMeeting(const QString& appId, QUrl server, QObject* parent = nullptr);
  // The host: a new code, told by CodeReady; his ways (Note) go to his
  // friend sealed.
  void Host();
  // The host's ways, once known: his friend waits for them.
  void Note(const QByteArray& hints);
  // The friend, by the code he typed.
  void Join(const FriendCode& code);
  void SetCodePatience(std::chrono::milliseconds patience) { codeTimer_.setInterval(patience); }
  const QString& Side() const { return client_.Side(); }
  const QUrl& Server() const { return server_; }

 signals:
  void CodeReady(const tavik::net::FriendCode& code);
  // The other copy holds the same secret: the keys, and his note.
  void Met(const tavik::net::SessionKeys& keys, const QByteArray& note);
  // The secrets differed: the code is spent on both sides.
  void WrongCode();
  // The friend's: no host waits under that nameplate (never given, or
  // given back).
  void UnknownCode();
  // The host's: nobody came within kCodePatience.
  void Expired();
  // The friend's: the host's copy did not meet him within kHostPatience.
  void HostGone();
  // The server did not answer, refused, or went away.
  void NoAnswer(const QString& why);

 private:
  void Meet(ExchangeRole role, const std::string& secret);
  void End(const QString& mood);

  QUrl server_;
  MailboxClient client_;
  MailboxMeeting* meeting_ = nullptr;
  std::optional<QByteArray> note_;  // the host's, given before his meeting began
  QTimer serverTimer_;
  QTimer hostTimer_;
  QTimer codeTimer_;
  bool over_ = false;
};

}  // namespace tavik::net
