#include "net/natpmp_mapping.h"

#include <arpa/inet.h>
#include <natpmp.h>

namespace tavik::net {

struct NatPmpMapping::Library {
  natpmp_t natpmp{};
  bool open = false;
};

NatPmpMapping::NatPmpMapping(QObject* parent)
    : QObject(parent), library_(std::make_unique<Library>()) {
  patience_.setSingleShot(true);
  patience_.setInterval(kPatience);
  connect(&patience_, &QTimer::timeout, this, &NatPmpMapping::Fail);
  // The library sends its request again itself, when asked to read.
  retry_.setInterval(std::chrono::milliseconds(250));
  connect(&retry_, &QTimer::timeout, this, &NatPmpMapping::Read);
}

NatPmpMapping::~NatPmpMapping() {
  if (!library_->open) return;
  if (mapped_ != 0)
    sendnewportmappingrequest(&library_->natpmp, NATPMP_PROTOCOL_TCP, port_, mapped_, 0);
  closenatpmp(&library_->natpmp);
}

void NatPmpMapping::Start(quint16 port) {
  port_ = port;
  if (initnatpmp(&library_->natpmp, 0, 0) < 0) {
    QTimer::singleShot(0, this, &NatPmpMapping::Fail);
    return;
  }
  library_->open = true;
  if (sendpublicaddressrequest(&library_->natpmp) < 0) {
    QTimer::singleShot(0, this, &NatPmpMapping::Fail);
    return;
  }
  readable_ = std::make_unique<QSocketNotifier>(library_->natpmp.s, QSocketNotifier::Read);
  connect(readable_.get(), &QSocketNotifier::activated, this, &NatPmpMapping::Read);
  retry_.start();
  patience_.start();
}

void NatPmpMapping::Read() {
  if (over_) return;
  natpmpresp_t response{};
  const int read = readnatpmpresponseorretry(&library_->natpmp, &response);
  if (read == NATPMP_TRYAGAIN) return;
  if (read < 0 || response.resultcode != 0) return Fail();
  if (response.type == NATPMP_RESPTYPE_PUBLICADDRESS) {
    public_ = QHostAddress(ntohl(response.pnu.publicaddress.addr.s_addr));
    if (sendnewportmappingrequest(&library_->natpmp, NATPMP_PROTOCOL_TCP, port_, port_,
                                  static_cast<uint32_t>(kLifetime.count())) < 0)
      Fail();
    return;
  }
  if (response.type != NATPMP_RESPTYPE_TCPPORTMAPPING) return;
  over_ = true;
  retry_.stop();
  patience_.stop();
  mapped_ = response.pnu.newportmapping.mappedpublicport;
  emit Mapped(public_, mapped_);
}

void NatPmpMapping::Fail() {
  if (over_) return;
  over_ = true;
  retry_.stop();
  patience_.stop();
  readable_.reset();
  emit Failed();
}

}  // namespace tavik::net
