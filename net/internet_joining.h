#pragma once
// Joining a friend's game across the internet by his code: the copies meet
// in the rendezvous server's mailbox (net/internet_meeting.h), and the
// guest then reaches the host by the direct ways the host told and by the
// transit relay at once (net/internet_dialer.h).

#include <QObject>
#include <memory>

#include "net/friend_code.h"
#include "net/internet_hosting.h"
#include "net/internet_meeting.h"

namespace tavik::net {

class NetGuest;

class InternetJoining : public QObject {
  Q_OBJECT
 public:
  InternetJoining(NetGuest& guest, InternetServers servers, QObject* parent = nullptr);
  void Join(const FriendCode& code);

 signals:
  // The guest's join is under way on the host's ways: the guest tells how
  // it ends.
  void Met();
  void WrongCode();
  void UnknownCode();
  // The host's copy did not meet the friend's in the mailbox.
  void HostGone();
  void NoAnswer(const QString& why);

 private:
  NetGuest& guest_;
  InternetServers servers_;
  std::unique_ptr<InternetMeeting> meeting_;
};

}  // namespace tavik::net
