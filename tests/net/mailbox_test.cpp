// The mailbox client against the real rendezvous server, which each test
// starts on 127.0.0.1 (Debian's python3-magic-wormhole-mailbox-server), and
// the reading of what a server may send.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "net/friend_code.h"
#include "net/mailbox_client.h"
#include "net/mailbox_meeting.h"
#include "net/mailbox_messages.h"
#include "tests/support/run_until.h"
#include "tests/support/twisted_server.h"

namespace tavik::net::testing {
namespace {

using tavik::testing::RunUntil;

// The server writes each step to its database before it answers.
bool Await(const std::function<bool()>& done) { return RunUntil(done, 5000); }

// The mailbox server, its database in its own folder.
class MailboxServer : public tavik::testing::TwistedServer {
 public:
  MailboxServer()
      : TwistedServer(QStringLiteral("wormhole-mailbox"),
                      {QStringLiteral("--channel-db=FOLDER/mailbox.sqlite")}) {}
  QUrl Url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/v1").arg(Port())); }
};

// What one client heard.
struct Heard {
  explicit Heard(MailboxClient& client) {
    QObject::connect(&client, &MailboxClient::Ready, [this] { ready = true; });
    QObject::connect(&client, &MailboxClient::Allocated,
                     [this](const QString& n) { nameplate = n; });
    QObject::connect(&client, &MailboxClient::Nameplates,
                     [this](const QStringList& ids) { listed = ids; });
    QObject::connect(&client, &MailboxClient::Opened, [this] { opened = true; });
    QObject::connect(&client, &MailboxClient::Received,
                     [this](const QString& phase, const QByteArray& body) {
                       messages.push_back({phase, body});
                     });
    QObject::connect(&client, &MailboxClient::Released, [this] { released = true; });
    QObject::connect(&client, &MailboxClient::Closed, [this] { closed = true; });
    QObject::connect(&client, &MailboxClient::Failed,
                     [this](const QString& why) { failures.push_back(why); });
  }
  bool ready = false;
  QString nameplate;
  std::optional<QStringList> listed;
  bool opened = false;
  std::vector<std::pair<QString, QByteArray>> messages;
  bool released = false;
  bool closed = false;
  QStringList failures;
};

constexpr char kAppId[] = "tavik-spit/test";

class MailboxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tavik::testing::TwistedServer::Installed())
      GTEST_SKIP() << "twistd3 (python3-magic-wormhole-mailbox-server) is not installed";
    server = std::make_unique<MailboxServer>();
    ASSERT_TRUE(server->Up()) << "the mailbox server did not start";
  }
  std::unique_ptr<MailboxServer> server;
};

// The host allocates a nameplate, the friend finds it listed and claims it;
// each hears the other's message once, never his own; both give the
// nameplate back and close.
TEST_F(MailboxTest, TwoCopiesMeetByANameplateAndExchangeMessages) {
  MailboxClient host(kAppId), friendly(kAppId);
  Heard hostHeard(host), friendHeard(friendly);
  host.Connect(server->Url());
  friendly.Connect(server->Url());
  ASSERT_TRUE(Await([&] { return hostHeard.ready && friendHeard.ready; }));
  host.Allocate();
  ASSERT_TRUE(Await([&] { return !hostHeard.nameplate.isEmpty() && hostHeard.opened; }));
  host.Add(QStringLiteral("pake"), QByteArray::fromHex("00ff10"));

  friendly.ListNameplates();
  ASSERT_TRUE(Await([&] { return friendHeard.listed.has_value(); }));
  EXPECT_TRUE(friendHeard.listed->contains(hostHeard.nameplate));
  EXPECT_FALSE(friendHeard.listed->contains(QStringLiteral("999")));
  friendly.Claim(hostHeard.nameplate);
  ASSERT_TRUE(Await([&] { return !friendHeard.messages.empty(); }));
  EXPECT_EQ(friendHeard.messages, (std::vector<std::pair<QString, QByteArray>>{
                                      {QStringLiteral("pake"), QByteArray::fromHex("00ff10")}}))
      << "queued for him until he opened the mailbox";
  friendly.Add(QStringLiteral("pake"), QByteArray("\x01\x02", 2));
  ASSERT_TRUE(Await([&] { return !hostHeard.messages.empty(); }));
  EXPECT_EQ(hostHeard.messages.size(), 1u) << "his own message is not handed back to him";
  EXPECT_EQ(hostHeard.messages[0].second, QByteArray("\x01\x02", 2));

  host.Release();
  friendly.Release();
  ASSERT_TRUE(Await([&] { return hostHeard.released && friendHeard.released; }));
  host.Close(QStringLiteral("happy"));
  friendly.Close(QStringLiteral("happy"));
  ASSERT_TRUE(Await([&] { return hostHeard.closed && friendHeard.closed; }));
  EXPECT_TRUE(hostHeard.failures.isEmpty()) << hostHeard.failures.join(';').toStdString();
  EXPECT_TRUE(friendHeard.failures.isEmpty()) << friendHeard.failures.join(';').toStdString();
}

// A server that goes away in the middle is a failure said to both copies;
// one that is not there at all, too.
TEST_F(MailboxTest, AServerGoneOrAbsentIsAFailure) {
  MailboxClient host(kAppId);
  Heard heard(host);
  host.Connect(server->Url());
  ASSERT_TRUE(Await([&] { return heard.ready; }));
  host.Allocate();
  ASSERT_TRUE(Await([&] { return heard.opened; }));
  server->Stop();
  ASSERT_TRUE(Await([&] { return !heard.failures.isEmpty(); }));

  MailboxClient late(kAppId);
  Heard lateHeard(late);
  late.Connect(server->Url());
  ASSERT_TRUE(Await([&] { return !lateHeard.failures.isEmpty(); }));
  EXPECT_FALSE(lateHeard.ready);
}

// Both copies in one mailbox, each running the key exchange with its secret.
// The clients go with their connections still open, as a meeting left half
// way does (the sanitizer build's leak check holds them to it).
struct Meeting {
  Meeting(MailboxServer& server, const std::string& hostSecret, const std::string& friendSecret)
      : hostHeard(host), friendHeard(friendly) {
    host.Connect(server.Url());
    friendly.Connect(server.Url());
    EXPECT_TRUE(Await([&] { return hostHeard.ready && friendHeard.ready; }));
    host.Allocate();
    EXPECT_TRUE(Await([&] { return hostHeard.opened; }));
    friendly.Claim(hostHeard.nameplate);
    EXPECT_TRUE(Await([&] { return friendHeard.opened; }));
    hostSide = std::make_unique<MailboxMeeting>(host, ExchangeRole::Host, hostSecret);
    friendSide = std::make_unique<MailboxMeeting>(friendly, ExchangeRole::Guest, friendSecret);
    Watch(*hostSide, hostKeys, hostWrong, hostNote);
    Watch(*friendSide, friendKeys, friendWrong, friendNote);
    hostSide->Start();
    friendSide->Start();
    friendSide->Note({});
    // The host's note comes once he knows it, after the shares went.
    QTimer::singleShot(100, hostSide.get(),
                       [this] { hostSide->Note(QByteArrayLiteral("192.0.2.7 4827\n")); });
  }
  bool Over() const { return (hostKeys || hostWrong) && (friendKeys || friendWrong); }
  static void Watch(MailboxMeeting& side, std::optional<SessionKeys>& keys, bool& wrong,
                    QByteArray& note) {
    QObject::connect(&side, &MailboxMeeting::Met,
                     [&keys, &note](const SessionKeys& met, const QByteArray& theirs) {
                       keys = met;
                       note = theirs;
                     });
    QObject::connect(&side, &MailboxMeeting::WrongCode, [&wrong] { wrong = true; });
  }

  MailboxClient host{kAppId}, friendly{kAppId};
  Heard hostHeard, friendHeard;
  std::unique_ptr<MailboxMeeting> hostSide, friendSide;
  std::optional<SessionKeys> hostKeys, friendKeys;
  bool hostWrong = false, friendWrong = false;
  QByteArray hostNote, friendNote;
};

// The same secret: both meet, with keys that fit each other, and each reads
// the other's note; another: both are told the code was wrong, and neither
// has keys.
TEST_F(MailboxTest, TheKeyExchangeThroughTheMailboxMeetsOnlyWithTheSameSecret) {
  Meeting right(*server, "48213", "48213");
  ASSERT_TRUE(Await([&] { return right.Over(); }));
  ASSERT_TRUE(right.hostKeys && right.friendKeys);
  EXPECT_EQ(right.hostKeys->sending, right.friendKeys->receiving);
  EXPECT_EQ(right.hostKeys->receiving, right.friendKeys->sending);
  EXPECT_EQ(right.hostKeys->lineKey, right.friendKeys->lineKey);
  EXPECT_EQ(right.friendNote, QByteArrayLiteral("192.0.2.7 4827\n"));
  EXPECT_TRUE(right.hostNote.isEmpty());

  Meeting wrong(*server, "48213", "48214");
  ASSERT_TRUE(Await([&] { return wrong.Over(); }));
  EXPECT_TRUE(wrong.hostWrong);
  EXPECT_TRUE(wrong.friendWrong);
  EXPECT_FALSE(wrong.hostKeys || wrong.friendKeys);
}

TEST(FriendCodeTest, ReadsTheCodeAsTypedAndNothingElse) {
  struct Case {
    const char* typed;
    const char* nameplate;  // nullptr: not a code
    const char* secret;
  };
  const Case cases[] = {
      {"7-48213", "7", "48213"},           {" 12 - 00042 ", "12", "00042"},
      {"999999-99999", "999999", "99999"}, {"7-4821", nullptr, nullptr},
      {"7-482130", nullptr, nullptr},      {"0-48213", nullptr, nullptr},
      {"-48213", nullptr, nullptr},        {"7 48213", nullptr, nullptr},
      {"7-4821a", nullptr, nullptr},       {"seven-48213", nullptr, nullptr},
      {"7-48213-1", nullptr, nullptr},     {"", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::optional<FriendCode> code = FriendCode::Parse(QString::fromUtf8(c.typed));
    if (c.nameplate == nullptr) {
      EXPECT_FALSE(code.has_value());
      continue;
    }
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->nameplate, c.nameplate);
    EXPECT_EQ(code->secret, c.secret);
  }
  // A new code reads back as itself, five digits after the nameplate.
  for (int i = 0; i < 50; ++i) {
    const FriendCode made = FriendCode::New(QStringLiteral("7"));
    const std::optional<FriendCode> read = FriendCode::Parse(made.Text());
    ASSERT_TRUE(read.has_value()) << made.Text().toStdString();
    EXPECT_EQ(read->secret, made.secret);
  }
}

// What a server may send, and what the client makes of it.
TEST(MailboxMessagesTest, ReadsWhatTheServerSendsStrictly) {
  using namespace mailbox;
  struct Case {
    const char* json;
    int index;  // of ServerMessage's alternatives; -1: no message
  };
  const Case cases[] = {
      {R"({"type":"welcome","welcome":{"motd":"hi"},"server_tx":1.5})", 0},
      {R"({"type":"welcome","welcome":{"error":"go away"}})", 0},
      {R"({"type":"allocated","nameplate":"7"})", 1},
      {R"({"type":"nameplates","nameplates":[{"id":"7"},{"id":"12"}]})", 2},
      {R"({"type":"claimed","mailbox":"abc"})", 3},
      {R"({"type":"released"})", 4},
      {R"({"type":"message","side":"s1","phase":"pake","body":"00Ff","id":"1"})", 5},
      {R"({"type":"closed"})", 6},
      {R"({"type":"error","error":"crowded","orig":{}})", 7},
      {R"({"type":"ack","id":"1"})", 8},
      {R"({"type":"a later version's message"})", 8},
      // Not messages.
      {R"(not json)", -1},
      {R"(["type","welcome"])", -1},
      {R"({"welcome":{}})", -1},
      {R"({"type":7})", -1},
      {R"({"type":"welcome","welcome":"hi"})", -1},
      {R"({"type":"welcome","welcome":{"error":3}})", -1},
      {R"({"type":"allocated"})", -1},
      {R"({"type":"allocated","nameplate":""})", -1},
      {R"({"type":"nameplates","nameplates":[{"name":"7"}]})", -1},
      {R"({"type":"nameplates","nameplates":"7"})", -1},
      {R"({"type":"claimed","mailbox":4})", -1},
      {R"({"type":"message","side":"s1","phase":"pake","body":"0g"})", -1},
      {R"({"type":"message","side":"s1","phase":"pake","body":"abc"})", -1},
      {R"({"type":"message","side":"s1","body":"00"})", -1},
      {R"({"type":"message","side":"s1","phase":"pake","body":"\u00e900"})", -1},
      {R"({"type":"error"})", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const std::optional<ServerMessage> message = ReadServerMessage(QByteArray(c.json));
    if (c.index == -1) {
      EXPECT_FALSE(message.has_value());
      continue;
    }
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(static_cast<int>(message->index()), c.index);
  }
  const auto body = std::get<Message>(
      *ReadServerMessage(R"({"type":"message","side":"s","phase":"1","body":"00Ff"})"));
  EXPECT_EQ(body.body, QByteArray::fromHex("00ff"));
  EXPECT_EQ(
      std::get<Welcome>(*ReadServerMessage(R"({"type":"welcome","welcome":{"error":"no"}})")).error,
      "no");
}

}  // namespace
}  // namespace tavik::net::testing
