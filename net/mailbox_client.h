#pragma once
// One copy's connection to the rendezvous server's mailbox service
// (net/mailbox_messages.h), over a WebSocket: bound to the program's
// application id and a random side of its own, it allocates or claims a
// nameplate, opens the mailbox the nameplate points to, and adds and
// receives the two copies' messages. Its own messages, which the server
// sends back too, are not passed on.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWebSocket>

#include "net/mailbox_messages.h"

namespace tavik::net {

class MailboxClient : public QObject {
  Q_OBJECT
 public:
  explicit MailboxClient(QString appId, QObject* parent = nullptr);
  // A connection still open is dropped: the server closes the mailbox's
  // side for it in time.
  ~MailboxClient() override;

  // Connects and binds; Ready once the server has welcomed this copy.
  void Connect(const QUrl& server);
  // The nameplates the server has given out for the application.
  void ListNameplates();
  // A new nameplate, claimed by this copy.
  void Allocate();
  // Claims the nameplate and opens its mailbox.
  void Claim(const QString& nameplate);
  void Add(const QString& phase, const QByteArray& body);
  // Gives the nameplate back, so another pair may have it; the mailbox stays
  // open.
  void Release();
  // Closes the mailbox, with how it went, and the connection.
  void Close(const QString& mood);

  const QString& Side() const { return side_; }
  const QString& Nameplate() const { return nameplate_; }

 signals:
  void Ready();
  void Nameplates(const QStringList& ids);
  void Allocated(const QString& nameplate);
  // The mailbox is open: the other copy's messages come as Received.
  void Opened();
  void Received(const QString& phase, const QByteArray& body);
  void Released();
  void Closed();
  // The server refused a command, or the connection was lost or never made.
  void Failed(const QString& why);

 private:
  void Read(const QByteArray& frame);
  void Send(const QByteArray& message);

  QString appId_;
  QString side_;
  QWebSocket socket_;
  QString nameplate_;
  QString mailbox_;
  bool closing_ = false;
};

}  // namespace tavik::net
