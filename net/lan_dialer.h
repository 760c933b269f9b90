#pragma once
// The way to a host on one network: his address and port, typed or found.

#include <QHostAddress>
#include <QPointer>

#include "net/host_dialer.h"

namespace tavik::net {

class LanDialer : public HostDialer {
  Q_OBJECT
 public:
  LanDialer(const QHostAddress& address, quint16 port, QObject* parent = nullptr);
  // A try that has not connected yet waits on TCP's back-off, seconds longer
  // each time while the link is down: a fresh try sends its first packet at
  // once, so the link is used again as soon as it heals.
  void Dial(int line) override;
  bool Trying() const override { return trying_ != nullptr; }
  void Stop() override;

 private:
  QHostAddress address_;
  quint16 port_;
  QPointer<QTcpSocket> trying_;
};

}  // namespace tavik::net
