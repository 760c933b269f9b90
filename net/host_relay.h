#pragma once
// The host's way through the transit relay in a game across the internet:
// while his friend is to join, or to come back after a loss, his copy waits
// at the relay with the line's token, and a line the relay joins goes to the
// host's game to be proved like one made to his own port.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "net/internet_dialer.h"
#include "net/line_keys.h"
#include "net/relay_line.h"

namespace tavik::net {

class NetHost;

class HostRelay : public QObject {
  Q_OBJECT
 public:
  HostRelay(NetHost& host, RelayAddress relay, const LineKey& key, QString side,
            QObject* parent = nullptr);
  // Waits at the relay for line `line`, again whenever the relay lets go,
  // until Stop.
  void Open(int line);
  void Stop();

 private:
  void Wait();

  NetHost& host_;
  RelayAddress relay_;
  LineKey key_;
  QString side_;
  int line_ = 0;
  bool open_ = false;
  QPointer<RelayLine> waiting_;
  QTimer again_;
};

}  // namespace tavik::net
