#include "net/game_finder.h"

#include <QNetworkDatagram>

namespace tavik::net {

GameFinder::GameFinder(QObject* parent) : QObject(parent) {
  connect(&socket_, &QUdpSocket::readyRead, this, &GameFinder::Read);
}

bool GameFinder::Listen(quint16 port) {
  return socket_.bind(QHostAddress(QHostAddress::AnyIPv4), port,
                      QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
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
