#include "net/upnp_mapping.h"

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>

#include <QPointer>
#include <mutex>
#include <string>
#include <thread>

namespace tavik::net {
namespace {

constexpr char kLease[] = "3600";
constexpr char kDescription[] = "Tavik Spit";

}  // namespace

struct UpnpMapping::Work {
  std::mutex mutex;
  bool abandoned = false;  // the owner is gone: the worker gives the mapping back
  bool mapped = false;
  std::string controlUrl;
  std::string serviceType;
  std::string port;
};

namespace {

void GiveBack(const std::string& controlUrl, const std::string& serviceType,
              const std::string& port) {
  UPNP_DeletePortMapping(controlUrl.c_str(), serviceType.c_str(), port.c_str(), "TCP", nullptr);
}

// On the worker: the router, its public address and the mapping; nullopt
// where any of them is missing.
std::optional<QHostAddress> Map(UpnpMapping::Work& work, quint16 port) {
  int error = 0;
  UPNPDev* devices = upnpDiscover(UpnpMapping::kDiscoveryMs, nullptr, nullptr, 0, 0, 2, &error);
  if (devices == nullptr) return std::nullopt;
  UPNPUrls urls{};
  IGDdatas data{};
  char lan[64] = {};
  const int found = UPNP_GetValidIGD(devices, &urls, &data, lan, sizeof lan);
  freeUPNPDevlist(devices);
  std::optional<QHostAddress> mapped;
  char external[40] = {};
  char status[64] = {};
  char lastError[64] = {};
  unsigned int uptime = 0;
  const std::string portText = std::to_string(port);
  // A router whose own address is not a public one (a carrier's shared
  // address, say) is found as 2 rather than 1: its mapping is tried all the
  // same, since the way it gives is only tried beside the relay's.
  if ((found == 1 || found == 2) &&
      UPNP_GetStatusInfo(urls.controlURL, data.first.servicetype, status, &uptime, lastError) ==
          0 &&
      std::string(status) == "Connected" &&
      UPNP_GetExternalIPAddress(urls.controlURL, data.first.servicetype, external) == 0 &&
      UPNP_AddPortMapping(urls.controlURL, data.first.servicetype, portText.c_str(),
                          portText.c_str(), lan, kDescription, "TCP", nullptr, kLease) == 0) {
    const std::lock_guard lock(work.mutex);
    work.mapped = true;
    work.controlUrl = urls.controlURL;
    work.serviceType = data.first.servicetype;
    work.port = portText;
    mapped = QHostAddress(QString::fromLatin1(external));
  }
  if (found != 0) FreeUPNPUrls(&urls);
  return mapped;
}

}  // namespace

UpnpMapping::UpnpMapping(QObject* parent) : QObject(parent), work_(std::make_shared<Work>()) {}

UpnpMapping::~UpnpMapping() {
  const std::lock_guard lock(work_->mutex);
  work_->abandoned = true;
  if (!work_->mapped) return;
  // A moment's exchange with the router, off the window's thread.
  std::thread(GiveBack, work_->controlUrl, work_->serviceType, work_->port).detach();
}

void UpnpMapping::Start(quint16 port) {
  std::thread([work = work_, port, owner = QPointer<UpnpMapping>(this)] {
    const std::optional<QHostAddress> mapped = Map(*work, port);
    const std::lock_guard lock(work->mutex);
    if (work->abandoned) {
      if (work->mapped) GiveBack(work->controlUrl, work->serviceType, work->port);
      return;
    }
    // The owner, not yet abandoned, is still there: abandoning takes the lock.
    QMetaObject::invokeMethod(
        owner.data(),
        [owner, mapped, port] {
          if (owner == nullptr) return;
          if (mapped)
            emit owner->Mapped(*mapped, port);
          else
            emit owner->Failed();
        },
        Qt::QueuedConnection);
  }).detach();
}

}  // namespace tavik::net
