#pragma once
// The ways to a host across the internet: the direct ways he sent through
// the mailbox (net/line_hints.h), each tried for a moment, since a router
// that lets nothing in leaves a connection unanswered; and the transit relay
// at the same time, with the line's own token, where the host's copy
// presents the same token.

#include <QString>
#include <QTimer>
#include <vector>

#include "net/host_dialer.h"
#include "net/line_hints.h"
#include "net/line_keys.h"
#include "net/relay_line.h"

namespace tavik::net {

struct RelayAddress {
  QString host;
  quint16 port = 0;
};

class InternetDialer : public HostDialer {
  Q_OBJECT
 public:
  // How long a direct way may take to connect.
  static constexpr std::chrono::milliseconds kDirectPatience{2000};
  // How long the direct ways have to themselves before the relay's is
  // tried: a direct line, faster once made, wins the race where it can be
  // had about as fast as one through the relay.
  static constexpr std::chrono::milliseconds kDirectHeadStart{250};
  // A direct way that reached something in that time is almost surely the
  // host: the relay's waits for it to be proved, up to this long.
  static constexpr std::chrono::milliseconds kDirectProof{2000};

  InternetDialer(std::vector<LineHint> hints, RelayAddress relay, const LineKey& key, QString side,
                 QObject* parent = nullptr);
  // The direct ways afresh; the relay's way of the same line is kept while
  // the relay waits for the host.
  void Dial(int line) override;
  bool Trying() const override {
    return !direct_.empty() || relayLine_ != nullptr || headStart_.isActive();
  }
  void Stop() override;

 private:
  void DialDirect(const LineHint& hint);
  void DialRelay(int line);
  void StopDirect();
  // A way ended, reaching the host or not; the try fails with its last.
  void DirectEnded(QTcpSocket* socket, bool reached);
  void RelayEnded(bool reached);

  std::vector<LineHint> hints_;
  RelayAddress relay_;
  LineKey key_;
  QString side_;
  std::vector<QTcpSocket*> direct_;  // still connecting
  RelayLine* relayLine_ = nullptr;   // still waiting for the relay's answer
  QTimer headStart_;
  int relayLineNumber_ = -1;
};

}  // namespace tavik::net
