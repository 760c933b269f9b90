#pragma once
// GameAnnouncer: while a host waits for a guest, it tells its network once a
// second that it holds a game, in one UDP datagram (an Announcement) to the
// discovery port, so that a guest finds it without typing its address. The
// datagram goes out only from the address the host listens on, and only to
// that address's own network.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>
#include <vector>

#include "net/protocol.h"

namespace tavik::net {

// One of this machine's addresses and its network's broadcast address (null
// where the network has none).
struct LocalAddress {
  QHostAddress address;
  QHostAddress broadcast;
};

// Where a host listening on `listen` announces its game: its loopback
// network's broadcast address when it listens on a loopback address; the
// broadcast address of every other IPv4 network of `local` when it listens
// on all of them; that address's network's alone when it listens on one.
// None for IPv6, which has no broadcast: a guest then types the address.
std::vector<QHostAddress> AnnouncementTargets(const QHostAddress& listen,
                                              const std::vector<LocalAddress>& local);

// Where a finder listens to hear the games announced on the networks that
// `listen` reaches, by the rule above: every IPv4 address when `listen` is
// all of them; else the one broadcast address its network is announced on;
// else `listen` itself.
QHostAddress HearingAddress(const QHostAddress& listen, const std::vector<LocalAddress>& local);

// This machine's addresses on the networks that are up.
std::vector<LocalAddress> LocalAddresses();

class GameAnnouncer : public QObject {
  Q_OBJECT
 public:
  // Announces at once and then every second until destroyed.
  GameAnnouncer(const Announcement& announcement, const QHostAddress& listen,
                quint16 discoveryPort = kDiscoveryPort, QObject* parent = nullptr);

 private:
  void Announce();

  QUdpSocket socket_;
  QTimer timer_;
  QByteArray datagram_;
  std::vector<QHostAddress> targets_;
  quint16 discoveryPort_;
};

}  // namespace tavik::net
