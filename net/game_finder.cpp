#include "net/game_finder.h"

#include <QNetworkDatagram>

#include "net/game_announcer.h"

namespace tavik::net {

GameFinder::GameFinder(QObject* parent) : QObject(parent) {
  connect(&socket_, &QUdpSocket::readyRead, this, &GameFinder::Read);
}

bool GameFinder::Listen(const QHostAddress& listen, quint16 port) {
  const auto mode = QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint;
  const QHostAddress hearing = HearingAddress(listen, LocalAddresses());
  // A system that binds no socket to a broadcast address hands a network's
  // broadcasts to the sockets on the machine's own address in it.
  return socket_.bind(hearing, port, mode) ||
         (hearing != listen && socket_.bind(listen, port, mode));
}

void GameFinder::Read() {
  while (socket_.hasPendingDatagrams()) {
    // One byte more than an announcement may have tells a longer datagram.
    const QNetworkDatagram datagram = socket_.receiveDatagram(kMaxDatagramBytes + 1);
    const QByteArray bytes = datagram.data();
    const std::optional<Announcement> announcement = DecodeAnnouncement(
        reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    if (!announcement || datagram.senderAddress().isNull()) continue;
    emit Found(QString::fromStdString(announcement->name), datagram.senderAddress(),
               announcement->port);
  }
}

}  // namespace tavik::net
