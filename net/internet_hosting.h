#pragma once
// Hosting a game across the internet: the host's copy takes a code from the
// rendezvous server for his friend (net/internet_meeting.h), and once the
// two have met there, waits for his friend's line both at its own port (the
// direct ways it told him) and at the transit relay (net/host_relay.h); the
// same again, with the line's next token, whenever the line is lost.

#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>

#include "net/friend_code.h"
#include "net/host_relay.h"
#include "net/internet_meeting.h"
#include "net/port_mapping.h"

namespace tavik::net {

class NetHost;

// The program's own name at the rendezvous server: only copies of it meet.
inline const QString kInternetAppId = QStringLiteral("tavik-spit/v1");

struct InternetServers {
  QUrl mailbox;
  RelayAddress relay;
};

class InternetHosting : public QObject {
  Q_OBJECT
 public:
  // How long after the meeting the friend's line may take to come.
  static constexpr std::chrono::seconds kLinePatience{30};

  // `direct`: the address the host's copy takes direct lines on (Any for
  // all of the machine's), or none, when only the relay is to carry them.
  InternetHosting(NetHost& host, InternetServers servers, std::optional<QHostAddress> direct,
                  QObject* parent = nullptr);
  // Asks the server for a code: nothing is sent anywhere before.
  void Start();
  void SetCodePatience(std::chrono::milliseconds patience) { codePatience_ = patience; }
  void SetLinePatience(std::chrono::milliseconds patience) { linePatience_.setInterval(patience); }
  const InternetServers& Servers() const { return servers_; }

 signals:
  void CodeReady(const tavik::net::FriendCode& code);
  // Someone came with the code and another secret: the code is spent, and a
  // new one follows as CodeReady.
  void WrongCodeTried();
  void Expired();
  void NoAnswer(const QString& why);
  // The friend met the host, but no line from him came in time.
  void NoLine();

 private:
  void Meet();
  void Met(const SessionKeys& keys);
  void LinkChanged(bool lost);

  NetHost& host_;
  InternetServers servers_;
  std::vector<LineHint> hints_;
  std::unique_ptr<PortMapping> mapping_;
  std::unique_ptr<InternetMeeting> meeting_;
  std::unique_ptr<InternetMeeting> spent_;
  std::unique_ptr<HostRelay> relay_;
  std::chrono::milliseconds codePatience_ = InternetMeeting::kCodePatience;
  QTimer linePatience_;
};

}  // namespace tavik::net
