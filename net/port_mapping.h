#pragma once
// A direct way in for a host behind a home router that maps ports: NAT-PMP
// and UPnP asked at once (net/natpmp_mapping.h, net/upnp_mapping.h), the
// first mapping kept and the other given back; the mapping is given back
// when the object goes.

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

#include "net/line_hints.h"
#include "net/natpmp_mapping.h"
#include "net/upnp_mapping.h"

namespace tavik::net {

class PortMapping : public QObject {
  Q_OBJECT
 public:
  // How long the router has to map the port: UPnP's search, and a moment.
  static constexpr std::chrono::milliseconds kPatience{2500};

  explicit PortMapping(quint16 port, QObject* parent = nullptr);
  // The router's public address and the port it forwards, once it did.
  const std::optional<LineHint>& Hint() const { return hint_; }
  bool IsDone() const { return done_; }

 signals:
  // Mapped, refused by both, or out of patience: once.
  void Done();

 private:
  void Take(const QHostAddress& address, quint16 port);
  void Finish();

  std::unique_ptr<NatPmpMapping> natpmp_;
  std::unique_ptr<UpnpMapping> upnp_;
  std::optional<LineHint> hint_;
  int failed_ = 0;  // of the two ways
  bool done_ = false;
  QTimer patience_;
};

}  // namespace tavik::net
