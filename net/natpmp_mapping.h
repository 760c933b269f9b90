#pragma once
// A port of the home router forwarded to this machine's, asked for by
// NAT-PMP (libnatpmp): the router's public address, then the mapping, each
// answer awaited without blocking on the library's own socket. A router that
// does not answer within the patience has none to give. The mapping is given
// back (a lifetime of 0) when the object goes.

#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <memory>

namespace tavik::net {

class NatPmpMapping : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kPatience{2000};
  // The router forgets the mapping after this long unless asked again.
  static constexpr std::chrono::seconds kLifetime{3600};

  explicit NatPmpMapping(QObject* parent = nullptr);
  ~NatPmpMapping() override;
  void Start(quint16 port);

 signals:
  void Mapped(const QHostAddress& address, quint16 port);
  void Failed();

 private:
  void Read();
  void Fail();

  struct Library;
  std::unique_ptr<Library> library_;
  std::unique_ptr<QSocketNotifier> readable_;
  QTimer retry_;
  QTimer patience_;
  quint16 port_ = 0;
  QHostAddress public_;
  quint16 mapped_ = 0;
  bool over_ = false;
};

}  // namespace tavik::net
