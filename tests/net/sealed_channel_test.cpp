// The key exchange that a code becomes, and the sealed frames after it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/frame_cipher.h"
#include "net/password_exchange.h"
#include "net/protocol.h"
#include "net/relay_handshake.h"

namespace tavik::net::testing {
namespace {

struct Exchanged {
  std::optional<SessionKeys> guest;
  std::optional<SessionKeys> host;
};

Exchanged Exchange(const std::string& guestSecret, const std::string& hostSecret) {
  const PasswordExchange guest(ExchangeRole::Guest, guestSecret);
  const PasswordExchange host(ExchangeRole::Host, hostSecret);
  return {guest.Finish(host.OwnShare()), host.Finish(guest.OwnShare())};
}

bool Agree(const Exchanged& e) {
  return e.guest->sending == e.host->receiving && e.guest->receiving == e.host->sending &&
         e.guest->lineKey == e.host->lineKey;
}

TEST(PasswordExchangeTest, SidesAgreeOnKeysOnlyWithTheSameSecret) {
  struct Case {
    const char* guest;
    const char* host;
    bool agree;
  };
  const Case cases[] = {
      {"0427", "0427", true},
      {"0000", "0000", true},
      {"", "", true},
      {"6f1c2b9e0d8a7b3c4e5f60718293a4b5", "6f1c2b9e0d8a7b3c4e5f60718293a4b5", true},
      {"0427", "0428", false},
      {"0427", "427", false},
      {"0427", "04270", false},
      {"0427", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.guest) + " / " + c.host);
    const Exchanged e = Exchange(c.guest, c.host);
    ASSERT_TRUE(e.guest && e.host);
    EXPECT_EQ(Agree(e), c.agree);
    EXPECT_EQ(e.guest->lineKey == e.host->lineKey, c.agree);
    // Each direction has its own key, whatever the secret.
    EXPECT_NE(e.guest->sending, e.guest->receiving);
    EXPECT_NE(e.host->sending, e.host->receiving);
  }
}

// Each exchange is new: the same code gives other shares and other keys, so
// a recording of one game's frames opens in no other.
TEST(PasswordExchangeTest, EveryExchangeMakesNewSharesAndKeys) {
  const PasswordExchange first(ExchangeRole::Guest, "0427");
  const PasswordExchange second(ExchangeRole::Guest, "0427");
  EXPECT_NE(first.OwnShare(), second.OwnShare());
  const Exchanged a = Exchange("0427", "0427");
  const Exchanged b = Exchange("0427", "0427");
  EXPECT_NE(a.guest->sending, b.guest->sending);
  EXPECT_NE(a.guest->lineKey, b.guest->lineKey);
}

TEST(RelayHandshakeTest, AsksForThePairAndReadsTheRelaysAnswer) {
  RelayToken token{};
  token.fill(0xAB);
  EXPECT_EQ(RelayRequest(token, QStringLiteral("0102")),
            "please relay " + QByteArray(32, '\xAB').toHex() + " for side 0102\n");
  struct Case {
    QByteArray received;
    RelayAnswer answer;
    qsizetype used;
  };
  const Case cases[] = {
      {"", RelayAnswer::NeedMore, 0},
      {"o", RelayAnswer::NeedMore, 0},
      {"ok\n", RelayAnswer::Ok, 3},
      {QByteArray("ok\n\0\0\0\5", 7), RelayAnswer::Ok, 3},
      {"impatient\n", RelayAnswer::Refused, 0},
      {"ok \n", RelayAnswer::Refused, 0},
      {QByteArray(65, 'o'), RelayAnswer::Refused, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received.toStdString());
    qsizetype used = 0;
    EXPECT_EQ(ReadRelayAnswer(c.received, used), c.answer);
    EXPECT_EQ(used, c.used);
  }
}

// A share that is no encoding of a point of the group ends the exchange.
TEST(PasswordExchangeTest, RefusesSharesThatAreNoPoint) {
  const PasswordExchange host(ExchangeRole::Host, "0427");
  Share allOnes;  // beyond the field
  allOnes.fill(0xFF);
  Share odd{};  // a negative encoding, which the group never makes
  odd[0] = 1;
  for (const Share& share : {allOnes, odd}) EXPECT_FALSE(host.Finish(share).has_value());
  // A fair share of the other role is taken.
  const PasswordExchange guest(ExchangeRole::Guest, "0427");
  EXPECT_TRUE(host.Finish(guest.OwnShare()).has_value());
}

FrameCipher::Key KeyOf(uint8_t fill) {
  FrameCipher::Key key;
  key.fill(fill);
  return key;
}

std::vector<uint8_t> Sealed(FrameCipher& sealing, const NetMessage& message) {
  return EncodeFrame(message, &sealing);
}

std::vector<uint8_t> Joined(const std::vector<std::vector<uint8_t>>& frames) {
  std::vector<uint8_t> bytes;
  for (const auto& frame : frames) bytes.insert(bytes.end(), frame.begin(), frame.end());
  return bytes;
}

// What a reader under the key makes of the frames: the messages it hands out
// and how it stops.
struct Reading {
  std::vector<NetMessage> messages;
  ReadStatus end;
};

Reading Read(const std::vector<uint8_t>& bytes, const FrameCipher::Key& key) {
  FrameReader reader;
  reader.OpenWith(key);
  reader.Append(bytes.data(), bytes.size());
  Reading reading{{}, ReadStatus::NeedMore};
  NetMessage message;
  while ((reading.end = reader.Next(message)) == ReadStatus::Message)
    reading.messages.push_back(message);
  return reading;
}

// Three frames sealed one after another, as a connection sends them.
struct Three {
  std::vector<uint8_t> a, b, c;
};

Three SealThree(const FrameCipher::Key& key) {
  FrameCipher sealing(key);
  Three three;
  three.a = Sealed(sealing, PauseMessage{});
  three.b = Sealed(sealing, ActionMessage{{1, ActionKind::DrawOrSpit, 0}});
  three.c = Sealed(sealing, KeepAlive{});
  return three;
}

TEST(SealedFramesTest, OpenInOrderUnderTheirKey) {
  const Three f = SealThree(KeyOf(1));
  const Reading reading = Read(Joined({f.a, f.b, f.c}), KeyOf(1));
  EXPECT_EQ(reading.end, ReadStatus::NeedMore);
  EXPECT_EQ(reading.messages,
            (std::vector<NetMessage>{PauseMessage{}, ActionMessage{{1, ActionKind::DrawOrSpit, 0}},
                                     KeepAlive{}}));
  // What travels shows nothing of the message: the clear payload is nowhere
  // in the sealed frame.
  const std::vector<uint8_t> clear = EncodeFrame(ActionMessage{{1, ActionKind::DrawOrSpit, 0}});
  EXPECT_EQ(std::search(f.b.begin(), f.b.end(), clear.begin() + 4, clear.end()), f.b.end());
}

// Replayed, dropped, reordered, altered: a sealed frame that is not the next
// one the sender sealed stops the reading, after the good frames before it.
TEST(SealedFramesTest, AFrameOutOfItsPlaceOrAlteredStopsTheReading) {
  const Three f = SealThree(KeyOf(1));
  std::vector<uint8_t> altered = f.b;
  altered[10] ^= 0x01;
  std::vector<uint8_t> tagAltered = f.b;
  tagAltered.back() ^= 0x80;
  std::vector<uint8_t> cutShort(f.b.begin(), f.b.end() - 1);
  cutShort[3] -= 1;  // a well-framed box one byte short
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    size_t goodBefore;
  };
  const Case cases[] = {
      {"replayed", Joined({f.a, f.b, f.b}), 2},
      {"the first replayed", Joined({f.a, f.a}), 1},
      {"one dropped", Joined({f.a, f.c}), 1},
      {"reordered", Joined({f.a, f.c, f.b}), 1},
      {"a byte of the message altered", Joined({f.a, altered, f.c}), 1},
      {"a byte of the tag altered", Joined({f.a, tagAltered}), 1},
      {"cut short", Joined({f.a, cutShort}), 1},
      {"in the clear", Joined({f.a, EncodeFrame(PauseMessage{})}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Reading reading = Read(c.bytes, KeyOf(1));
    EXPECT_EQ(reading.messages.size(), c.goodBefore);
    EXPECT_EQ(reading.end, ReadStatus::Unauthentic);
  }
}

// The first frame under a key that does not open is the other side's other
// key (a wrong code) or its refusal in the clear: the reader keeps it, and
// reads it in the clear when told.
TEST(SealedFramesTest, AFirstFrameThatDoesNotOpenWaitsToBeReadInTheClear) {
  const Three other = SealThree(KeyOf(2));
  EXPECT_EQ(Read(Joined({other.a, other.b}), KeyOf(1)).end, ReadStatus::WrongKey);

  const JoinRefused refused{JoinRefusal::WrongCode, "1.1.0", kProtocolVersion};
  const std::vector<uint8_t> bytes = Joined({EncodeFrame(refused), EncodeFrame(Bye{})});
  FrameReader reader;
  reader.OpenWith(KeyOf(1));
  reader.Append(bytes.data(), bytes.size());
  NetMessage message;
  EXPECT_EQ(reader.Next(message), ReadStatus::WrongKey);
  EXPECT_EQ(reader.Next(message), ReadStatus::WrongKey);
  reader.ReadClear();
  ASSERT_EQ(reader.Next(message), ReadStatus::Message);
  EXPECT_TRUE(message == NetMessage{refused});
  ASSERT_EQ(reader.Next(message), ReadStatus::Message);
  EXPECT_TRUE(message == NetMessage{Bye{}});
}

}  // namespace
}  // namespace tavik::net::testing
