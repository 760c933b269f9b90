// The "Network" section: damaged values read as their defaults, the address
// and port are one change, the name another.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "persist/network_settings.h"
#include "tests/persist/memory_store.h"

namespace tavik {
namespace {

struct StoredNetworkCase {
  const char* what;
  const char* host;
  const char* port;
  const char* name;
  NetworkSettings expected;
};
void PrintTo(const StoredNetworkCase& c, std::ostream* out) { *out << c.what; }

class NetworkSettingsReadTest : public ::testing::TestWithParam<StoredNetworkCase> {};

TEST_P(NetworkSettingsReadTest, DamagedValuesGetTheirDefaults) {
  MemoryStore store;
  const StoredNetworkCase& c = GetParam();
  if (c.host) store.values[{"Network", "LastHost"}] = c.host;
  if (c.port) store.values[{"Network", "LastPort"}] = c.port;
  if (c.name) store.values[{"Network", "PlayerName"}] = c.name;
  EXPECT_EQ(LoadNetworkSettings(store, "ann"), c.expected);
}

// A host name would be looked up on the network; shell text is no address.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, NetworkSettingsReadTest,
    ::testing::Values(
        StoredNetworkCase{"NothingStored",
            nullptr, nullptr, nullptr,              {"", kDefaultNetworkPort, "ann"}},
        StoredNetworkCase{"IPv4AddressAndPort",
            "192.168.1.20", "5000", "Bea",          {"192.168.1.20", 5000, "Bea"}},
        StoredNetworkCase{"IPv6AddressHighestPortNameInBlanks",
            "fe80::1", "65535", " Bea ",            {"fe80::1", 65535, "Bea"}},
        StoredNetworkCase{"HostNamePortZeroEmptyName",
            "example.net", "0", "",                 {"", kDefaultNetworkPort, "ann"}},
        StoredNetworkCase{"ShellTextPortPastTheHighestBlankName",
            "1.2.3.4; rm", "65536", "\t\n",         {"", kDefaultNetworkPort, "ann"}},
        StoredNetworkCase{"NegativePort",
            "127.0.0.1", "-1", "x",                 {"127.0.0.1", kDefaultNetworkPort, "x"}},
        StoredNetworkCase{"WordForAPortControlCharacterInTheName",
            "127.0.0.1", "port", "A\x01" "B",       {"127.0.0.1", kDefaultNetworkPort, "AB"}},
        StoredNetworkCase{"NameCutTo24Characters",
            "", "80", "abcdefghijklmnopqrstuvwxyz", {"", 80, "abcdefghijklmnopqrstuvwx"}}),
    [](const ::testing::TestParamInfo<StoredNetworkCase>& info) {
      return std::string(info.param.what);
    });
// clang-format on

TEST(NetworkSettingsRead, NoUsableNameAnywhereGivesPlayer) {
  MemoryStore store;
  EXPECT_EQ(LoadNetworkSettings(store, "").PlayerName, "Player");
  EXPECT_EQ(LoadNetworkSettings(store, " \x7f ").PlayerName, "Player");
}

TEST(NetworkSettingsRead, LongNamesAreCutBetweenCharacters) {
  // 23 ASCII letters then a character outside the basic plane (a surrogate
  // pair in UTF-16): the cut must not keep half of it.
  std::string name(23, 'a');
  name.append("\xF0\x9F\x82\xA1");
  EXPECT_EQ(UsablePlayerName(name), std::string(23, 'a'));
  EXPECT_EQ(UsablePlayerName("Zoë"), "Zoë");
}

TEST(NetworkSettingsWrite, AddressAndPortInOneChangeNameInAnother) {
  MemoryStore store;
  ASSERT_TRUE(WriteLastHost(store, "10.0.0.7", 5000));
  ASSERT_TRUE(WritePlayerName(store, "Bea"));
  ASSERT_EQ(store.changes.size(), 2u);
  EXPECT_EQ(store.changes[0].values.size(), 2u);
  EXPECT_EQ(store.changes[1].values.size(), 1u);
  EXPECT_EQ(LoadNetworkSettings(store, "ann"), (NetworkSettings{"10.0.0.7", 5000, "Bea"}));

  store.failWrites = true;
  EXPECT_FALSE(WriteLastHost(store, "10.0.0.8", 6000));
  EXPECT_EQ(LoadNetworkSettings(store, "ann").LastHost, "10.0.0.7");
}

// The servers of a game across the internet: a usable address is kept as
// stored, anything else reads as the public servers'.
TEST(InternetSettingsRead, UnusableServersGetTheirDefaults) {
  struct Case {
    const char* mailbox;  // nullptr: not stored
    const char* relay;
    InternetSettings expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, {}},
      {"ws://192.0.2.5:4000/v1",
       "tcp:192.0.2.5:4001",
       {"ws://192.0.2.5:4000/v1", "tcp:192.0.2.5:4001"}},
      {"wss://mailbox.example.org/v1",
       "tcp:relay.example.org:443",
       {"wss://mailbox.example.org/v1", "tcp:relay.example.org:443"}},
      {"ws://[2001:db8::1]:4000/v1",
       "tcp:[2001:db8::1]:4001",
       {"ws://[2001:db8::1]:4000/v1", "tcp:[2001:db8::1]:4001"}},
      {"http://mailbox.example.org/v1", "tcp:relay.example.org", {}},
      {"ws:///v1", "tcp::4001", {}},
      {"ws://user:secret@mailbox.example.org/v1", "tcp:relay.example.org:0", {}},
      {"ws://mailbox.example.org/v1 ; rm", "tcp:relay.example.org:65536", {}},
      {"", "udp:relay.example.org:4001", {}},
      {"ws://mailbox.example.org/\x01", "tcp:relay example.org:4001", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mailbox ? c.mailbox : "(none)") + " " + (c.relay ? c.relay : ""));
    MemoryStore store;
    if (c.mailbox) store.values[{"Network", "MailboxUrl"}] = c.mailbox;
    if (c.relay) store.values[{"Network", "RelayUrl"}] = c.relay;
    EXPECT_EQ(LoadInternetSettings(store), c.expected);
  }
}

TEST(InternetSettingsRead, TheRelaysAddressComesApart) {
  EXPECT_EQ(ParseRelayUrl("tcp:transit.magic-wormhole.io:4001"),
            (RelayAddress{"transit.magic-wormhole.io", 4001}));
  EXPECT_EQ(ParseRelayUrl("tcp:[2001:db8::1]:1"), (RelayAddress{"2001:db8::1", 1}));
  EXPECT_EQ(ParseRelayUrl("tcp:198.51.100.7:65535"), (RelayAddress{"198.51.100.7", 65535}));
  EXPECT_FALSE(ParseRelayUrl("tcp:2001:db8::1:4001").has_value()) << "IPv6 without brackets";
  EXPECT_TRUE(ParseRelayUrl(kDefaultRelayUrl).has_value());
}

}  // namespace
}  // namespace tavik
