// How a guest finds a hosted game: where a host sends its announcement for
// each address it may listen on, and a finder hearing an announcer through
// real sockets. Datagrams go to the loopback network only.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QUdpSocket>
#include <utility>
#include <vector>

#include "net/game_announcer.h"
#include "net/game_finder.h"

namespace tavik::net {
namespace {

QHostAddress At(const char* address) { return QHostAddress(QString::fromLatin1(address)); }

std::vector<QString> Texts(const std::vector<QHostAddress>& addresses) {
  std::vector<QString> texts;
  for (const QHostAddress& address : addresses) texts.push_back(address.toString());
  return texts;
}

// A machine on two networks; a second address on one of them; IPv6. The
// networks are ranges set aside for documentation and tests: the tests of
// the pure functions below take them as data, and nothing is sent or bound.
const std::vector<LocalAddress> kTwoNetworks = {
    {At("127.0.0.1"), QHostAddress()},        {At("203.0.113.5"), At("203.0.113.255")},
    {At("203.0.113.6"), At("203.0.113.255")}, {At("198.51.100.7"), At("198.51.100.255")},
    {At("2001:db8::1"), QHostAddress()},      {At("::1"), QHostAddress()},
};

TEST(DiscoveryTest, AnnouncesOnlyToTheNetworksListenedOn) {
  struct Case {
    QHostAddress listen;
    std::vector<QString> targets;
  };
  const Case cases[] = {
      {At("127.0.0.1"), {"127.255.255.255"}},
      {At("127.0.0.2"), {"127.255.255.255"}},
      {QHostAddress(QHostAddress::Any), {"203.0.113.255", "198.51.100.255"}},
      {QHostAddress(QHostAddress::AnyIPv4), {"203.0.113.255", "198.51.100.255"}},
      {At("198.51.100.7"), {"198.51.100.255"}},
      {At("203.0.113.6"), {"203.0.113.255"}},
      {At("198.18.0.1"), {}},  // not this machine's
      {At("::1"), {}},
      {QHostAddress(QHostAddress::AnyIPv6), {}},
      {At("2001:db8::1"), {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Texts(AnnouncementTargets(c.listen, kTwoNetworks)), c.targets)
        << c.listen.toString().toStdString();
}

// A finder hears the networks a host on the same address announces to, and
// nothing else: a copy kept to loopback hears only the loopback network.
TEST(DiscoveryTest, HearsOnlyTheNetworksListenedOn) {
  const std::pair<QHostAddress, QString> cases[] = {
      {At("127.0.0.1"), "127.255.255.255"},
      {QHostAddress(QHostAddress::Any), "0.0.0.0"},
      {QHostAddress(QHostAddress::AnyIPv4), "0.0.0.0"},
      {At("203.0.113.6"), "203.0.113.255"},
      {At("198.18.0.1"), "198.18.0.1"},  // not this machine's: binding it fails
      {At("::1"), "::1"},                // no broadcast in IPv6
  };
  for (const auto& [listen, hearing] : cases)
    EXPECT_EQ(HearingAddress(listen, kTwoNetworks).toString(), hearing)
        << listen.toString().toStdString();
}

class FinderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(finder_.Listen(At("127.0.0.1"), 0)); }

  // The games found until `count` are, or two announcements' time.
  bool WaitForFound(QSignalSpy& spy, int count) {
    for (int i = 0; i < 250 && spy.count() < count; ++i) spy.wait(10);
    return spy.count() >= count;
  }

  GameFinder finder_;
};

TEST_F(FinderTest, HearsAHostOnTheLoopbackNetwork) {
  QSignalSpy found(&finder_, &GameFinder::Found);
  const GameAnnouncer announcer({"1.0.0", kProtocolVersion, "Ann", 47123}, At("127.0.0.1"),
                                finder_.Port());
  ASSERT_TRUE(WaitForFound(found, 1));
  EXPECT_EQ(found[0][0].toString(), "Ann");
  EXPECT_EQ(found[0][1].value<QHostAddress>(), At("127.0.0.1"));
  EXPECT_EQ(found[0][2].value<quint16>(), 47123);
  // And again a second later, for a guest who opens his list late.
  EXPECT_TRUE(WaitForFound(found, 2));
}

TEST_F(FinderTest, DropsWhatIsNoAnnouncement) {
  QSignalSpy found(&finder_, &GameFinder::Found);
  QUdpSocket sender;
  const auto send = [&](const QByteArray& datagram) {
    sender.writeDatagram(datagram, At("127.255.255.255"), finder_.Port());
  };
  const std::vector<uint8_t> good = EncodeAnnouncement({"1.0.0", 1, "Bo", 40000});
  const QByteArray announcement(reinterpret_cast<const char*>(good.data()),
                                static_cast<qsizetype>(good.size()));
  send("hello");
  send(announcement + QByteArray(1, '\0'));
  send(announcement + QByteArray(kMaxDatagramBytes, ' '));
  send(QByteArray());
  send(announcement);
  ASSERT_TRUE(WaitForFound(found, 1));
  // Datagrams on loopback arrive in order: the others came first and were dropped.
  EXPECT_EQ(found.count(), 1);
  EXPECT_EQ(found[0][0].toString(), "Bo");
  EXPECT_EQ(found[0][2].value<quint16>(), 40000);
}

}  // namespace
}  // namespace tavik::net
