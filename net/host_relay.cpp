#include "net/host_relay.h"

#include "net/net_host.h"

namespace tavik::net {
namespace {

// How long after the relay let go the host's copy waits there again.
constexpr std::chrono::seconds kAgain{1};
// How long the relay may hold the host's copy for his friend.
constexpr std::chrono::seconds kWaitAtRelay{60};

}  // namespace

HostRelay::HostRelay(NetHost& host, RelayAddress relay, const LineKey& key, QString side,
                     QObject* parent)
    : QObject(parent), host_(host), relay_(std::move(relay)), key_(key), side_(std::move(side)) {
  again_.setSingleShot(true);
  again_.setInterval(kAgain);
  connect(&again_, &QTimer::timeout, this, &HostRelay::Wait);
}

void HostRelay::Open(int line) {
  Stop();
  line_ = line;
  open_ = true;
  Wait();
}

void HostRelay::Stop() {
  open_ = false;
  again_.stop();
  if (waiting_ != nullptr) waiting_->deleteLater();
  waiting_ = nullptr;
}

void HostRelay::Wait() {
  if (!open_) return;
  auto* relay = new RelayLine(this);
  waiting_ = relay;
  relay->SetPatience(kWaitAtRelay);
  connect(relay, &RelayLine::Joined, this,
          [this, relay](QTcpSocket* socket, const QByteArray& early) {
            relay->deleteLater();
            host_.Offer(socket, early);
            // Whoever the relay joined may not prove himself: wait again meanwhile.
            again_.start();
          });
  connect(relay, &RelayLine::Failed, this, [this, relay] {
    relay->deleteLater();
    again_.start();
  });
  relay->Connect(relay_.host, relay_.port, RelayTokenFor(key_, line_), side_);
}

}  // namespace tavik::net
