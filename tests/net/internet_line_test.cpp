// The pieces of a game across the internet, together, against the real
// mailbox server and relay on 127.0.0.1: the host's code read by the friend
// brings both copies into one mailbox, the key exchange there gives them the
// same keys and relay token, the relay joins their lines, and sealed frames
// go both ways on it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "net/connection.h"
#include "net/friend_code.h"
#include "net/line_keys.h"
#include "net/mailbox_client.h"
#include "net/mailbox_meeting.h"
#include "net/relay_line.h"
#include "tests/support/run_until.h"
#include "tests/support/twisted_server.h"

namespace tavik::net::testing {
namespace {

using tavik::testing::RunUntil;
using tavik::testing::TwistedServer;

// One copy's way from the mailbox to a sealed line.
struct Copy {
  explicit Copy(ExchangeRole role) : role(role) {
    QObject::connect(&mailbox, &MailboxClient::Ready, [this] { ready = true; });
    QObject::connect(&mailbox, &MailboxClient::Allocated,
                     [this](const QString& n) { code = FriendCode::New(n); });
    QObject::connect(&mailbox, &MailboxClient::Opened, [this] { opened = true; });
    QObject::connect(&relay, &RelayLine::Joined, [this](QTcpSocket* socket, const QByteArray&) {
      line = std::make_unique<Connection>(socket);
      line->SealWith(keys->sending);
      line->OpenWith(keys->receiving);
      QObject::connect(line.get(), &Connection::Received,
                       [this](const NetMessage& message) { heard = message; });
    });
  }
  void Meet(const std::string& secret) {
    meeting = std::make_unique<MailboxMeeting>(mailbox, role, secret);
    meeting->Note({});
    QObject::connect(meeting.get(), &MailboxMeeting::Met,
                     [this](const SessionKeys& met, const QByteArray&) { keys = met; });
    meeting->Start();
  }

  ExchangeRole role;
  MailboxClient mailbox{QStringLiteral("tavik-spit/test")};
  RelayLine relay;
  bool ready = false;
  bool opened = false;
  std::optional<FriendCode> code;
  std::unique_ptr<MailboxMeeting> meeting;
  std::optional<SessionKeys> keys;
  std::unique_ptr<Connection> line;
  std::optional<NetMessage> heard;
};

TEST(InternetLineTest, AFriendsCodeLeadsToASealedLineThroughTheRelay) {
  if (!TwistedServer::Installed()) GTEST_SKIP() << "twistd3 is not installed";
  TwistedServer mailboxServer(QStringLiteral("wormhole-mailbox"),
                              {QStringLiteral("--channel-db=FOLDER/mailbox.sqlite")});
  TwistedServer relayServer(QStringLiteral("transitrelay"));
  ASSERT_TRUE(mailboxServer.Up() && relayServer.Up());
  const QUrl mailboxUrl(QStringLiteral("ws://127.0.0.1:%1/v1").arg(mailboxServer.Port()));

  Copy host(ExchangeRole::Host), friendly(ExchangeRole::Guest);
  host.mailbox.Connect(mailboxUrl);
  ASSERT_TRUE(RunUntil([&] { return host.ready; }, 5000));
  host.mailbox.Allocate();
  ASSERT_TRUE(RunUntil([&] { return host.code && host.opened; }, 5000));
  host.Meet(host.code->secret.toStdString());

  // What the friend types, read back from the host's words.
  const std::optional<FriendCode> typed = FriendCode::Parse(host.code->Text());
  ASSERT_TRUE(typed.has_value());
  friendly.mailbox.Connect(mailboxUrl);
  ASSERT_TRUE(RunUntil([&] { return friendly.ready; }, 5000));
  friendly.mailbox.Claim(typed->nameplate);
  ASSERT_TRUE(RunUntil([&] { return friendly.opened; }, 5000));
  friendly.Meet(typed->secret.toStdString());
  ASSERT_TRUE(RunUntil([&] { return host.keys && friendly.keys; }, 5000));
  EXPECT_EQ(host.keys->lineKey, friendly.keys->lineKey);

  for (Copy* copy : {&host, &friendly})
    copy->relay.Connect(QStringLiteral("127.0.0.1"), relayServer.Port(),
                        RelayTokenFor(copy->keys->lineKey, 0), copy->mailbox.Side());
  ASSERT_TRUE(RunUntil([&] { return host.line && friendly.line; }, 5000));
  host.line->Send(PauseMessage{});
  friendly.line->Send(KeepAlive{});  // heard, and not handed on
  friendly.line->Send(Bye{ByeReason::Left});
  ASSERT_TRUE(RunUntil([&] { return friendly.heard.has_value() && !host.line->IsOpen(); }, 5000));
  EXPECT_TRUE(std::holds_alternative<PauseMessage>(*friendly.heard));
  EXPECT_TRUE(host.line->ByeHeard()) << "the friend's Bye opened under the host's keys";
}

}  // namespace
}  // namespace tavik::net::testing
