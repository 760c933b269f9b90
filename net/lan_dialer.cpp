#include "net/lan_dialer.h"

namespace tavik::net {

LanDialer::LanDialer(const QHostAddress& address, quint16 port, QObject* parent)
    : HostDialer(parent), address_(address), port_(port) {}

void LanDialer::Stop() {
  if (trying_ == nullptr) return;
  trying_->disconnect(this);
  trying_->abort();
  trying_->deleteLater();
  trying_ = nullptr;
}

void LanDialer::Dial(int) {
  Stop();
  auto* socket = new QTcpSocket(this);
  trying_ = socket;
  connect(socket, &QTcpSocket::connected, this, [this, socket] {
    socket->disconnect(this);
    socket->setParent(nullptr);
    trying_ = nullptr;
    emit Reached(socket, {}, LineKind::Direct);
  });
  connect(
      socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
        socket->disconnect(this);
        socket->deleteLater();
        trying_ = nullptr;
        emit Failed(error == QAbstractSocket::ConnectionRefusedError ? JoinFailure::Refused
                                                                     : JoinFailure::Unreachable);
      });
  socket->connectToHost(address_, port_);
}

}  // namespace tavik::net
