// A host's announcement of its game: what a host sends comes back whole, and
// every other datagram a finder may hear is dropped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol.h"
#include "tests/net/hand_cbor.h"

namespace tavik::net::testing {
namespace {

std::optional<Announcement> Decode(const Bytes& datagram) {
  return DecodeAnnouncement(datagram.data(), datagram.size());
}

TEST(AnnouncementTest, ComesBackAsItWasSent) {
  const Announcement announcements[] = {
      {"1.0.0", 1, "Ann", 47474},
      {"", 0, "", 1},
      {"2.0.0", 9, "J\xC3\xBCrgen \xE2\x82\xAC", 65535},
      {"1.0.0", 1, std::string(256, 'n'), 40000},
  };
  for (const Announcement& sent : announcements) {
    SCOPED_TRACE(sent.name);
    EXPECT_EQ(Decode(EncodeAnnouncement(sent)), sent);
  }
}

TEST(AnnouncementTest, WritesTheDocumentedBytes) {
  EXPECT_EQ(EncodeAnnouncement({"1", 1, "A", 47474}),
            (Bytes{0xA5, 0x00, 0x0A, 0x01, 0x61, '1', 0x02, 0x01, 0x03, 0x61, 'A', 0x04, 0x19, 0xB9,
                   0x72}));
}

// A datagram is no message of a connection, and a connection's message is
// no announcement.
TEST(AnnouncementTest, IsNeitherAMessageNorTakenForOne) {
  const Bytes datagram = EncodeAnnouncement({"1.0.0", 1, "Ann", 47474});
  EXPECT_FALSE(DecodePayload(datagram.data(), datagram.size()).has_value());
  const std::vector<uint8_t> bye = EncodeFrame(Bye{ByeReason::Left});
  EXPECT_FALSE(DecodeAnnouncement(bye.data() + 4, bye.size() - 4).has_value());
  EXPECT_FALSE(Decode(bye).has_value());
}

TEST(AnnouncementTest, DropsEveryOtherDatagram) {
  const Entries good = {
      {0, Int(10)}, {1, Text("1.0.0")}, {2, Int(1)}, {3, Text("Ann")}, {4, Int(47474)}};
  ASSERT_TRUE(Decode(Map(good)).has_value());
  // A later version's field is skipped, up to the datagram's size limit.
  ASSERT_TRUE(Decode(Map(With(good, 9, Text(std::string(900, 'x'))))).has_value());

  struct Case {
    const char* name;
    Bytes datagram;
  };
  const Case cases[] = {
      {"nothing", {}},
      {"a line of text", Bytes{'T', 'a', 'v', 'i', 'k', '\n'}},
      {"type 11", Map(With(good, 0, Int(11)))},
      {"port 0", Map(With(good, 4, Int(0)))},
      {"port 65536", Map(With(good, 4, Int(65536)))},
      {"a negative port", Map(With(good, 4, Int(-1)))},
      {"the port as text", Map(With(good, 4, Text("47474")))},
      {"no port", Map(Without(good, 4))},
      {"no name", Map(Without(good, 3))},
      {"a negative protocol", Map(With(good, 2, Int(-1)))},
      {"a name of 257 bytes", Map(With(good, 3, Text(std::string(257, 'n'))))},
      {"a name that is no UTF-8", Map(With(good, 3, Text("\xC3")))},
      {"bytes after the map", Join({Map(good), Int(0)})},
      {"larger than a datagram may be", Map(With(good, 9, Text(std::string(1100, 'x'))))},
  };
  for (const Case& c : cases) EXPECT_FALSE(Decode(c.datagram).has_value()) << c.name;
}

}  // namespace
}  // namespace tavik::net::testing
