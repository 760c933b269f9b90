#include "net/mailbox_client.h"

#include <QRandomGenerator>

namespace tavik::net {

MailboxClient::MailboxClient(QString appId, QObject* parent)
    : QObject(parent),
      appId_(std::move(appId)),
      // Sixteen hex digits: the relay takes the same side, and asks for that form.
      side_(QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                     QLatin1Char('0'))) {
  connect(&socket_, &QWebSocket::connected, this, [this] { Send(mailbox::Bind(appId_, side_)); });
  connect(&socket_, &QWebSocket::binaryMessageReceived, this, &MailboxClient::Read);
  connect(&socket_, &QWebSocket::textMessageReceived, this,
          [this](const QString& text) { Read(text.toUtf8()); });
  connect(&socket_, &QWebSocket::disconnected, this, [this] {
    if (closing_) return;
    //: Why the rendezvous server, which gives the code of a game across the internet, did not
    //: answer
    emit Failed(socket_.errorString().isEmpty() ? tr("the server closed the connection")
                                                : socket_.errorString());
  });
}

MailboxClient::~MailboxClient() {
  closing_ = true;
  // What was said last (a share, a close) goes out if it can at once.
  socket_.flush();
  socket_.abort();
}

void MailboxClient::Connect(const QUrl& server) { socket_.open(server); }

void MailboxClient::ListNameplates() { Send(mailbox::List()); }
void MailboxClient::Allocate() { Send(mailbox::Allocate()); }

void MailboxClient::Claim(const QString& nameplate) {
  nameplate_ = nameplate;
  Send(mailbox::Claim(nameplate));
}

void MailboxClient::Add(const QString& phase, const QByteArray& body) {
  Send(mailbox::Add(phase, body));
}

void MailboxClient::Release() { Send(mailbox::Release(nameplate_)); }

void MailboxClient::Close(const QString& mood) {
  closing_ = true;
  if (!mailbox_.isEmpty()) {
    Send(mailbox::Close(mailbox_, mood));
    return;  // the connection closes once the server has said so
  }
  socket_.close();
}

void MailboxClient::Send(const QByteArray& message) { socket_.sendBinaryMessage(message); }

void MailboxClient::Read(const QByteArray& frame) {
  const std::optional<mailbox::ServerMessage> message = mailbox::ReadServerMessage(frame);
  if (!message) {
    //: Why the rendezvous server, which gives the code of a game across the internet, did not
    //: answer
    emit Failed(tr("the server sent a message that could not be read"));
    return;
  }
  if (const auto* welcome = std::get_if<mailbox::Welcome>(&*message)) {
    if (!welcome->error.isEmpty()) {
      emit Failed(welcome->error);
      return;
    }
    emit Ready();
  } else if (const auto* list = std::get_if<mailbox::Nameplates>(&*message)) {
    emit Nameplates(list->ids);
  } else if (const auto* allocated = std::get_if<mailbox::Allocated>(&*message)) {
    // Allocated is claimed too, as the protocol asks, for the mailbox.
    emit Allocated(allocated->nameplate);
    Claim(allocated->nameplate);
  } else if (const auto* claimed = std::get_if<mailbox::Claimed>(&*message)) {
    mailbox_ = claimed->mailbox;
    Send(mailbox::Open(mailbox_));
    emit Opened();
  } else if (const auto* received = std::get_if<mailbox::Message>(&*message)) {
    if (received->side != side_) emit Received(received->phase, received->body);
  } else if (std::holds_alternative<mailbox::Released>(*message)) {
    emit Released();
  } else if (std::holds_alternative<mailbox::Closed>(*message)) {
    mailbox_.clear();
    socket_.close();
    emit Closed();
  } else if (const auto* error = std::get_if<mailbox::Error>(&*message)) {
    emit Failed(error->error);
  }
}

}  // namespace tavik::net
