#include "net/internet_joining.h"

#include "net/internet_dialer.h"
#include "net/line_hints.h"
#include "net/line_keys.h"
#include "net/net_guest.h"

namespace tavik::net {

InternetJoining::InternetJoining(NetGuest& guest, InternetServers servers, QObject* parent)
    : QObject(parent), guest_(guest), servers_(std::move(servers)) {}

void InternetJoining::Join(const FriendCode& code) {
  meeting_ = std::make_unique<InternetMeeting>(kInternetAppId, servers_.mailbox);
  InternetMeeting& meeting = *meeting_;
  connect(&meeting, &InternetMeeting::WrongCode, this, &InternetJoining::WrongCode);
  connect(&meeting, &InternetMeeting::UnknownCode, this, &InternetJoining::UnknownCode);
  connect(&meeting, &InternetMeeting::HostGone, this, &InternetJoining::HostGone);
  connect(&meeting, &InternetMeeting::NoAnswer, this, &InternetJoining::NoAnswer);
  connect(&meeting, &InternetMeeting::Met, this,
          [this](const SessionKeys& keys, const QByteArray& note) {
            // Ways that cannot be read leave the relay.
            std::vector<LineHint> hints = DecodeHints(note).value_or(std::vector<LineHint>{});
            guest_.Join(std::make_unique<InternetDialer>(std::move(hints), servers_.relay,
                                                         keys.lineKey, meeting_->Side()),
                        QString::fromStdString(LineSecret(keys.lineKey)));
            emit Met();
          });
  meeting.Join(code);
}

}  // namespace tavik::net
