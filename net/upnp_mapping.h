#pragma once
// A port of the home router forwarded to this machine's, asked for by UPnP
// (miniupnpc) on a worker thread of its own, since finding the router waits
// about two seconds. The mapping is given back when the object goes: by the
// worker itself if it is still at work then.

#include <QHostAddress>
#include <QObject>
#include <memory>

namespace tavik::net {

class UpnpMapping : public QObject {
  Q_OBJECT
 public:
  // How long discovery waits for routers to answer.
  static constexpr int kDiscoveryMs = 2000;

  explicit UpnpMapping(QObject* parent = nullptr);
  ~UpnpMapping() override;
  void Start(quint16 port);

  // What the worker found, shared with it.
  struct Work;

 signals:
  void Mapped(const QHostAddress& address, quint16 port);
  void Failed();

 private:
  std::shared_ptr<Work> work_;
};

}  // namespace tavik::net
