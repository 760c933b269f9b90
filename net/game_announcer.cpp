#include "net/game_announcer.h"

#include <QNetworkInterface>
#include <algorithm>

namespace tavik::net {
namespace {

constexpr int kAnnounceEveryMs = 1000;

bool IsAll(const QHostAddress& address) {
  return address == QHostAddress(QHostAddress::Any) ||
         address == QHostAddress(QHostAddress::AnyIPv4);
}

bool IsIPv4(const QHostAddress& address) {
  return address.protocol() == QAbstractSocket::IPv4Protocol;
}

}  // namespace

std::vector<QHostAddress> AnnouncementTargets(const QHostAddress& listen,
                                              const std::vector<LocalAddress>& local) {
  if (IsIPv4(listen) && listen.isLoopback())
    return {QHostAddress(QStringLiteral("127.255.255.255"))};
  std::vector<QHostAddress> targets;
  for (const LocalAddress& entry : local) {
    if (!IsIPv4(entry.address) || entry.address.isLoopback() || entry.broadcast.isNull()) continue;
    if (!IsAll(listen) && entry.address != listen) continue;
    if (std::find(targets.begin(), targets.end(), entry.broadcast) == targets.end())
      targets.push_back(entry.broadcast);
  }
  return targets;
}

QHostAddress HearingAddress(const QHostAddress& listen, const std::vector<LocalAddress>& local) {
  if (IsAll(listen)) return QHostAddress(QHostAddress::AnyIPv4);
  const std::vector<QHostAddress> targets = AnnouncementTargets(listen, local);
  return targets.empty() ? listen : targets.front();
}

std::vector<LocalAddress> LocalAddresses() {
  std::vector<LocalAddress> local;
  for (const QNetworkInterface& network : QNetworkInterface::allInterfaces()) {
    if (!network.flags().testFlag(QNetworkInterface::IsUp)) continue;
    for (const QNetworkAddressEntry& entry : network.addressEntries())
      local.push_back({entry.ip(), entry.broadcast()});
  }
  return local;
}

GameAnnouncer::GameAnnouncer(const Announcement& announcement, const QHostAddress& listen,
                             quint16 discoveryPort, QObject* parent)
    : QObject(parent), discoveryPort_(discoveryPort) {
  const std::vector<uint8_t> bytes = EncodeAnnouncement(announcement);
  datagram_ =
      QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  targets_ = AnnouncementTargets(listen, LocalAddresses());
  // Sent from the address the game is hosted on, so it leaves by that
  // address's network only.
  socket_.bind(IsAll(listen) ? QHostAddress(QHostAddress::AnyIPv4) : listen, 0);
  timer_.setInterval(kAnnounceEveryMs);
  connect(&timer_, &QTimer::timeout, this, &GameAnnouncer::Announce);
  timer_.start();
  Announce();
}

void GameAnnouncer::Announce() {
  // A datagram that cannot go (no route, the network gone) is simply lost:
  // the next one follows a second later.
  for (const QHostAddress& target : targets_)
    socket_.writeDatagram(datagram_, target, discoveryPort_);
}

}  // namespace tavik::net
