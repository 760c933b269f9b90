#include "net/internet_dialer.h"

#include <QTimer>
#include <algorithm>

namespace tavik::net {

InternetDialer::InternetDialer(std::vector<LineHint> hints, RelayAddress relay, const LineKey& key,
                               QString side, QObject* parent)
    : HostDialer(parent),
      hints_(std::move(hints)),
      relay_(std::move(relay)),
      key_(key),
      side_(std::move(side)) {
  headStart_.setSingleShot(true);
}

void InternetDialer::Dial(int line) {
  StopDirect();
  for (const LineHint& hint : hints_) DialDirect(hint);
  if (relayLine_ != nullptr && relayLineNumber_ == line) return;
  if (hints_.empty()) return DialRelay(line);
  headStart_.disconnect(this);
  connect(&headStart_, &QTimer::timeout, this, [this, line] { DialRelay(line); });
  headStart_.start(kDirectHeadStart);
}

void InternetDialer::StopDirect() {
  for (QTcpSocket* socket : direct_) {
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
  }
  direct_.clear();
}

void InternetDialer::Stop() {
  headStart_.stop();
  StopDirect();
  if (relayLine_ != nullptr) relayLine_->deleteLater();
  relayLine_ = nullptr;
}

void InternetDialer::DialDirect(const LineHint& hint) {
  auto* socket = new QTcpSocket(this);
  direct_.push_back(socket);
  connect(socket, &QTcpSocket::connected, this, [this, socket] { DirectEnded(socket, true); });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] { DirectEnded(socket, false); });
  auto* patience = new QTimer(socket);
  patience->setSingleShot(true);
  connect(patience, &QTimer::timeout, this, [this, socket] { DirectEnded(socket, false); });
  patience->start(kDirectPatience);
  socket->connectToHost(hint.address, hint.port);
}

void InternetDialer::DialRelay(int line) {
  if (relayLine_ != nullptr) relayLine_->deleteLater();
  relayLine_ = new RelayLine(this);
  relayLineNumber_ = line;
  connect(relayLine_, &RelayLine::Joined, this,
          [this](QTcpSocket* socket, const QByteArray& early) {
            RelayEnded(true);
            emit Reached(socket, early, LineKind::Relayed);
          });
  connect(relayLine_, &RelayLine::Failed, this, [this] { RelayEnded(false); });
  relayLine_->Connect(relay_.host, relay_.port, RelayTokenFor(key_, line), side_);
}

void InternetDialer::DirectEnded(QTcpSocket* socket, bool reached) {
  const auto found = std::find(direct_.begin(), direct_.end(), socket);
  if (found == direct_.end()) return;
  direct_.erase(found);
  socket->disconnect(this);
  if (reached) {
    if (headStart_.isActive()) headStart_.start(kDirectProof);
    // Its patience, a child of the socket, finds it gone from the ways.
    socket->setParent(nullptr);
    emit Reached(socket, {}, LineKind::Direct);
    return;
  }
  socket->abort();
  socket->deleteLater();
  if (!Trying()) emit Failed(JoinFailure::NoLine);
}

void InternetDialer::RelayEnded(bool reached) {
  relayLine_->deleteLater();
  relayLine_ = nullptr;
  if (!reached && !Trying()) emit Failed(JoinFailure::NoLine);
}

}  // namespace tavik::net
