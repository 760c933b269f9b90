#include "net/port_mapping.h"

namespace tavik::net {

PortMapping::PortMapping(quint16 port, QObject* parent)
    : QObject(parent),
      natpmp_(std::make_unique<NatPmpMapping>()),
      upnp_(std::make_unique<UpnpMapping>()) {
  connect(natpmp_.get(), &NatPmpMapping::Mapped, this, [this](const QHostAddress& a, quint16 p) {
    Take(a, p);
    upnp_.reset();  // a mapping it makes yet is given back
  });
  connect(upnp_.get(), &UpnpMapping::Mapped, this, [this](const QHostAddress& a, quint16 p) {
    if (hint_) return;
    Take(a, p);
    natpmp_.release()->deleteLater();  // it may be at work on its answer
  });
  // Both refused: nothing to wait for.
  const auto failed = [this] {
    if (++failed_ == 2) Finish();
  };
  connect(natpmp_.get(), &NatPmpMapping::Failed, this, failed);
  connect(upnp_.get(), &UpnpMapping::Failed, this, failed);
  patience_.setSingleShot(true);
  connect(&patience_, &QTimer::timeout, this, &PortMapping::Finish);
  patience_.start(kPatience);
  natpmp_->Start(port);
  upnp_->Start(port);
}

void PortMapping::Take(const QHostAddress& address, quint16 port) {
  if (!hint_) hint_ = LineHint{address, port};
  Finish();
}

void PortMapping::Finish() {
  if (done_) return;
  done_ = true;
  patience_.stop();
  emit Done();
}

}  // namespace tavik::net
