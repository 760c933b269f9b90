// The host's direct ways as his friend reads them, and what both copies
// derive from their line key.
#include <gtest/gtest.h>

#include <set>

#include "net/line_hints.h"
#include "net/line_keys.h"

namespace tavik::net::testing {
namespace {

TEST(LineHintsTest, ReadsBackWhatWasSentAndNothingMalformed) {
  const std::vector<LineHint> sent = {{QHostAddress(QStringLiteral("192.168.1.20")), 47474},
                                      {QHostAddress(QStringLiteral("2001:db8::7")), 1},
                                      {QHostAddress(QStringLiteral("203.0.113.1")), 65535}};
  EXPECT_EQ(DecodeHints(EncodeHints(sent)), sent);
  EXPECT_EQ(DecodeHints(QByteArray()), std::vector<LineHint>{});

  const char* const malformed[] = {
      "192.168.1.20 47474",       // no end of line
      "192.168.1.20\n",           // no port
      "192.168.1.20 0\n",         // port 0
      "192.168.1.20 65536\n",     // too large
      "192.168.1.20 +80\n",       // not as written
      "192.168.1.20  80\n",       // two spaces
      "192.168.1.300 80\n",       // not an address
      "host.example 80\n",        // names are not sent
      "192.168.1.20 80\n\n",      // an empty line
      "192.168.1.20 80 extra\n",  // a third field
  };
  for (const char* text : malformed) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(DecodeHints(QByteArray(text)).has_value());
  }
  QByteArray tooMany;
  for (size_t i = 0; i <= kMostHints; ++i)
    tooMany += "192.0.2.1 " + QByteArray::number(i + 1) + '\n';
  EXPECT_FALSE(DecodeHints(tooMany).has_value());
}

// Each line has its own token, so a token seen on the way is no use for the
// next line; the line's secret is the same for both copies and unguessable
// by anyone without the key.
TEST(LineKeysTest, EachLineHasItsOwnTokenAndBothCopiesTheSameSecret) {
  LineKey key{};
  key[0] = 7;
  LineKey other = key;
  other[31] = 1;
  std::set<RelayToken> tokens;
  for (int line = 0; line < 5; ++line) tokens.insert(RelayTokenFor(key, line));
  EXPECT_EQ(tokens.size(), 5u);
  EXPECT_EQ(RelayTokenFor(key, 3), RelayTokenFor(LineKey(key), 3));
  EXPECT_NE(RelayTokenFor(key, 0), RelayTokenFor(other, 0));
  EXPECT_EQ(LineSecret(key), LineSecret(LineKey(key)));
  EXPECT_NE(LineSecret(key), LineSecret(other));
  EXPECT_EQ(LineSecret(key).size(), 64u);
}

}  // namespace
}  // namespace tavik::net::testing
