#include "net/internet_hosting.h"

#include <QRandomGenerator>
#include <algorithm>

#include "net/line_hints.h"
#include "net/line_keys.h"
#include "net/net_host.h"

namespace tavik::net {
namespace {

// Until the meeting gives the line's secret, none that anyone could know:
// a connection to the host's port before then proves nothing.
QString NobodysCode() {
  QString code;
  for (int i = 0; i < 4; ++i)
    code += QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                     QLatin1Char('0'));
  return code;
}

}  // namespace

InternetHosting::InternetHosting(NetHost& host, InternetServers servers,
                                 std::optional<QHostAddress> direct, QObject* parent)
    : QObject(parent), host_(host), servers_(std::move(servers)) {
  host_.TakeCode(NobodysCode());
  if (direct && host_.Listen(*direct, 0, nullptr)) {
    // On all of the machine's networks, a router in front of them may let
    // a friend in by a port it maps.
    if (*direct == QHostAddress(QHostAddress::Any)) {
      hints_ = OwnHints(host_.Port());
      mapping_ = std::make_unique<PortMapping>(host_.Port());
    } else {
      hints_ = {{*direct, host_.Port()}};
    }
  }
  linePatience_.setSingleShot(true);
  linePatience_.setInterval(kLinePatience);
  connect(&linePatience_, &QTimer::timeout, this, [this] {
    if (relay_ != nullptr) relay_->Stop();
    emit NoLine();
  });
  connect(&host_, &NetHost::GuestJoined, this, [this] {
    linePatience_.stop();
    if (relay_ != nullptr) relay_->Stop();
  });
  connect(&host_, &NetHost::LinkChanged, this, &InternetHosting::LinkChanged);
}

void InternetHosting::Start() { Meet(); }

void InternetHosting::Meet() {
  meeting_ = std::make_unique<InternetMeeting>(kInternetAppId, servers_.mailbox);
  meeting_->SetCodePatience(codePatience_);
  InternetMeeting& meeting = *meeting_;
  connect(&meeting, &InternetMeeting::CodeReady, this, &InternetHosting::CodeReady);
  connect(&meeting, &InternetMeeting::Expired, this, &InternetHosting::Expired);
  connect(&meeting, &InternetMeeting::NoAnswer, this, &InternetHosting::NoAnswer);
  connect(&meeting, &InternetMeeting::Met, this,
          [this](const SessionKeys& keys, const QByteArray&) { Met(keys); });
  // The spent meeting stays until the next is spent too: its last words
  // may still be on their way to the server.
  connect(&meeting, &InternetMeeting::WrongCode, this, [this] {
    if (spent_ != nullptr) spent_.release()->deleteLater();
    spent_ = std::move(meeting_);
    emit WrongCodeTried();
    Meet();
  });
  meeting.Host();
  // The friend's copy waits for the ways, a port the router maps among
  // them: it may still be at work.
  const auto tell = [this, &meeting] {
    std::vector<LineHint> hints = hints_;
    if (mapping_ != nullptr && mapping_->Hint()) hints.insert(hints.begin(), *mapping_->Hint());
    hints.resize(std::min(hints.size(), kMostHints));
    meeting.Note(EncodeHints(hints));
  };
  if (mapping_ != nullptr && !mapping_->IsDone())
    connect(mapping_.get(), &PortMapping::Done, &meeting, tell);
  else
    tell();
}

void InternetHosting::Met(const SessionKeys& keys) {
  host_.TakeCode(QString::fromStdString(LineSecret(keys.lineKey)));
  relay_ = std::make_unique<HostRelay>(host_, servers_.relay, keys.lineKey, meeting_->Side());
  relay_->Open(0);
  linePatience_.start();
}

// A lost line is made again with the next token; the relay lets go of the
// host's copy once the guest is back, by whatever way.
void InternetHosting::LinkChanged(bool lost) {
  if (relay_ == nullptr) return;
  if (lost)
    relay_->Open(host_.LineNumber() + 1);
  else
    relay_->Stop();
}

}  // namespace tavik::net
