// The messages of a game across two machines: what the writer sends comes back
// whole, frames arrive in any pieces, and anything else is refused.

#include "net/protocol.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/net/hand_cbor.h"
#include "tests/net/sample_states.h"

namespace tavik::net {

// A message in a failure report: its type and its frame's bytes.
void PrintTo(const NetMessage& message, std::ostream* out) {
  static const char* const kNames[] = {"Hello",   "Welcome", "JoinRefused", "Action", "State",
                                       "Refusal", "Notice",  "Pause",       "Bye"};
  *out << kNames[message.index()] << " [" << std::hex;
  // `int{byte}` is what makes the stream print a number: a `uint8_t` goes out as a character, and
  // `std::hex` has no effect on characters. There is no padding, so the frame of a pause reads `0
  // 0 0 3 a1 0 8`. The `std::dec` afterwards puts the caller's stream back to decimal.
  for (uint8_t byte : EncodeFrame(message)) *out << ' ' << int{byte};
  *out << std::dec << " ]";
}

namespace testing {
namespace {

// One row of the round-trip table. The name reaches the failure report through SCOPED_TRACE, so it
// should tell the row apart from others of the same type.
struct NamedMessage {
  const char* name;
  NetMessage message;
};

// Fills the whole share with one value, so an expected share can be named by a single byte and
// matched by ByteString(32, fill) in a hand-made payload.
Share ShareOf(uint8_t fill) {
  Share share;
  share.fill(fill);
  return share;
}

// The table shared by the round-trip test and the stream tests. Rows must hold values that the
// writer sends unchanged, since what is decoded is compared with the row itself: a name of 257
// bytes would be cut to 256 and fail here. A row added to the table also joins the reader tests
// through EveryMessageFramed.
const std::vector<NamedMessage>& EveryKindOfMessage() {
  // Built once, on the first call, and handed out by reference. `net::Join` is spelled out in the
  // rows because plain `Join` is used in these tests for the helper that strings byte pieces
  // together.
  static const std::vector<NamedMessage> messages = {
      {"hello", Hello{"1.0.0", 3, ShareOf(0x5A), false}},
      {"hello of a guest returning, empty program, later protocol", Hello{"", 7, ShareOf(0), true}},
      {"key share", KeyShare{ShareOf(0xFF)}},
      {"join", net::Join{"Ann", PlayerControl::Keys}},
      {"join, name of 256 bytes", net::Join{std::string(256, 'n'), PlayerControl::Mouse}},
      {"join, name beyond Latin",
       net::Join{"J\xC3\xBCrgen \xE2\x82\xAC \xF0\x9F\x82\xA1", PlayerControl::Mouse}},
      {"welcome, seat 0", Welcome{"1.0.0", 1, 0, "Bo"}},
      {"welcome, seat 1", Welcome{"1.0.0", 1, 1, "Bo"}},
      {"join refused, wrong code", JoinRefused{JoinRefusal::WrongCode, "1.0.0", 1}},
      {"join refused, other version", JoinRefused{JoinRefusal::OtherVersion, "2.1.0", 2}},
      {"join refused, game taken", JoinRefused{JoinRefusal::GameTaken, "1.0.0", 1}},
      {"select row 0", ActionMessage{{0, ActionKind::SelectRow, 0}}},
      {"select row 4", ActionMessage{{1, ActionKind::SelectRow, 4}}},
      {"play on pile 1", ActionMessage{{1, ActionKind::PlayOnPile, 1}}},
      {"draw or spit", ActionMessage{{1, ActionKind::DrawOrSpit, 0}}},
      {"pick play pile 0", ActionMessage{{0, ActionKind::PickPlayPile, 0}}},
      {"cursor to pile 0", ActionMessage{{0, ActionKind::MoveCursor, 0}}},
      {"cursor to pile 23", ActionMessage{{1, ActionKind::MoveCursor, 23}}},
      {"typical state", StateMessage{TypicalState()}},
      {"state before the first game", StateMessage{FreshState()}},
      {"state, every number at its top", StateMessage{HighestState()}},
      {"refused row action", RefusalMessage{{1, Refusal::AskedForSpit, -1, kNoCard, kNoCard}}},
      {"refused play", RefusalMessage{{0, Refusal::NotNeighbours, 23, 51, 0}}},
      {"refused play, nothing selected", RefusalMessage{{1, Refusal::NothingSelected, 22, -1, 7}}},
      {"refused play on an empty pile", RefusalMessage{{0, Refusal::EmptyPlayPile, 22, 12, -1}}},
      {"refused draw pile", RefusalMessage{{1, Refusal::OthersDrawPile, -1, kNoCard, kNoCard}}},
      {"winner notice",
       NoticeMessage{{"Player 2 (Top) is the winner after 3 rounds!", "Congratulations",
                      MessageIcon::Exclamation, MessageButtons::Ok}}},
      {"notice of two lines, each icon and buttons",
       NoticeMessage{{"One\nTwo \xC3\xA9", "", MessageIcon::Critical, MessageButtons::OkCancel}}},
      {"question notice", NoticeMessage{{"?", "Q", MessageIcon::Question, MessageButtons::YesNo}}},
      {"information notice",
       NoticeMessage{{"i", "I", MessageIcon::Information, MessageButtons::YesNoCancel}}},
      {"pause", PauseMessage{}},
      {"bye, left", Bye{ByeReason::Left}},
      {"bye, malformed", Bye{ByeReason::Malformed}},
      {"bye, out of turn", Bye{ByeReason::OutOfTurn}},
      {"bye, other seat", Bye{ByeReason::OtherSeat}},
      {"bye, oversized", Bye{ByeReason::Oversized}},
      {"bye, unauthentic", Bye{ByeReason::Unauthentic}},
      {"keep-alive", KeepAlive{}},
      {"ping", Ping{1234567890123}},
      {"pong, stamp 0", Pong{0}},
      {"refused play, a race lost", RefusalMessage{{1, Refusal::Beaten, 22, 20, 25}}},
  };
  return messages;
}

// Strips the four length bytes, leaving what DecodePayload takes. The frame must hold at least
// four bytes, or `begin() + 4` would pass its end; the round-trip test asserts that before it
// calls this.
std::vector<uint8_t> Payload(const std::vector<uint8_t>& frame) {
  return {frame.begin() + 4, frame.end()};
}

// Decodes one whole payload without a FrameReader, so a failure here lies in the message format
// and not in the framing. An empty optional means the payload was refused.
std::optional<NetMessage> Decode(const Bytes& payload) {
  return DecodePayload(payload.data(), payload.size());
}

// Whatever the reader hands out until it needs more or stops.
std::vector<NetMessage> Drain(FrameReader& reader, ReadStatus& last) {
  std::vector<NetMessage> out;
  // One object serves the whole loop: `push_back` copies it before the next call to Next can
  // overwrite it. The call that ends the loop adds nothing to the list, and its status is left in
  // `last` for the caller.
  NetMessage message;
  while ((last = reader.Next(message)) == ReadStatus::Message) out.push_back(message);
  return out;
}

// For streams expected to hold good frames only. Running out of bytes must be the reason the loop
// ended, so a reader that stopped on a bad frame fails here even if the messages before it were
// right. The check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
// value.
std::vector<NetMessage> Drain(FrameReader& reader) {
  ReadStatus last{};
  std::vector<NetMessage> out = Drain(reader, last);
  EXPECT_EQ(last, ReadStatus::NeedMore);
  return out;
}

// Hands the reader the bytes from `from` up to but not including `to`. Equal bounds make an empty
// piece, which the test of every cut relies on at both ends of the stream.
void Append(FrameReader& reader, const std::vector<uint8_t>& bytes, size_t from, size_t to) {
  reader.Append(bytes.data() + from, to - from);
}

// Every message of the table, framed one after another.
struct Stream {
  std::vector<uint8_t> bytes;
  std::vector<NetMessage> messages;
  // Offsets just past the last byte of each frame, in the order of `messages`. Two Bye frames of 9
  // bytes would give 9 and 18, so frame n is complete once that many bytes have been appended.
  std::vector<size_t> frameEnds;
};

Stream EveryMessageFramed() {
  Stream stream;
  for (const auto& [name, message] : EveryKindOfMessage()) {
    const std::vector<uint8_t> frame = EncodeFrame(message);
    stream.bytes.insert(stream.bytes.end(), frame.begin(), frame.end());
    stream.messages.push_back(message);
    // Taken after the insert, so the size is already the end of this frame; taken before it, the
    // value would be the frame's start.
    stream.frameEnds.push_back(stream.bytes.size());
  }
  return stream;
}

TEST(ProtocolTest, EveryMessageComesBackAsItWasSent) {
  for (const auto& [name, message] : EveryKindOfMessage()) {
    SCOPED_TRACE(name);
    const std::vector<uint8_t> frame = EncodeFrame(message);
    ASSERT_GE(frame.size(), 4u);
    // The length is big-endian: bytes 0, 0, 0, 45 give 45, and 0, 0, 16, 0 give 4096. Each byte is
    // widened to `uint32_t` first, because shifting a promoted `int` of 0x80 or more left by 24
    // would not fit its positive range.
    const uint32_t length = uint32_t{frame[0]} << 24 | uint32_t{frame[1]} << 16 |
                            uint32_t{frame[2]} << 8 | uint32_t{frame[3]};
    // The length counts the payload alone. Counting its own four bytes as well would make a reader
    // wait for four bytes too many.
    EXPECT_EQ(length, frame.size() - 4);
    EXPECT_LE(length, kMaxFrameBytes);
    const std::optional<NetMessage> decoded = Decode(Payload(frame));
    ASSERT_TRUE(decoded.has_value());
    // Compared apart from the value, so that a report tells a message decoded as another type from
    // one of the right type with a wrong field.
    EXPECT_EQ(decoded->index(), message.index());
    EXPECT_TRUE(*decoded == message);
  }
}

// The bytes themselves, so that a change of a key or a number shows.
TEST(ProtocolTest, WritesTheDocumentedBytes) {
  // Five payload bytes follow the length: A2 opens a map of two pairs, 00 09 is the type under key
  // 0, and 01 01 is the reason under key 1.
  EXPECT_EQ(EncodeFrame(Bye{ByeReason::Left}),
            (std::vector<uint8_t>{0, 0, 0, 5, 0xA2, 0x00, 0x09, 0x01, 0x01}));
  // Four pairs: type 4, seat 1, kind 4, target 23. The target is 0x17, the largest number CBOR
  // holds in its first byte; 24 would take a second byte and change the frame's length.
  EXPECT_EQ(
      EncodeFrame(ActionMessage{{1, ActionKind::MoveCursor, 23}}),
      (std::vector<uint8_t>{0, 0, 0, 9, 0xA4, 0x00, 0x04, 0x01, 0x01, 0x02, 0x04, 0x03, 0x17}));
  // The payload adds up to 45 bytes: 11 up to the head of the share, 32 of the share, and 2 for
  // the last pair. 0x58 0x20 announces a byte string of 32 bytes with the length in a byte of its
  // own, and the closing 0xF5 is CBOR's true.
  std::vector<uint8_t> hello = {0,    0,   0,    45,   0xA5, 0x00, 0x01, 0x01,
                                0x61, '1', 0x02, 0x03, 0x07, 0x58, 0x20};
  hello.insert(hello.end(), 32, 0x07);
  hello.insert(hello.end(), {0x08, 0xF5});
  EXPECT_EQ(EncodeFrame(Hello{"1", 3, ShareOf(0x07), true}), hello);
  // A message without fields is still a map, holding only its type: A1, then key 0 and the number.
  // These two frames differ in nothing but that number.
  EXPECT_EQ(EncodeFrame(PauseMessage{}), (std::vector<uint8_t>{0, 0, 0, 3, 0xA1, 0x00, 0x08}));
  EXPECT_EQ(EncodeFrame(KeepAlive{}), (std::vector<uint8_t>{0, 0, 0, 3, 0xA1, 0x00, 0x0B}));
}

// A name typed too long still goes, cut where a character starts.
TEST(ProtocolTest, TextsBeyondTheLimitAreCutAtACharacter) {
  struct Case {
    std::string sent;
    std::string received;
  };
  std::string euros;
  for (int i = 0; i < 100; ++i) euros += "\xE2\x82\xAC";  // 300 bytes
  // The limit is 256 bytes, not characters. 85 euro signs take 255 bytes and the 86th would need
  // bytes 256 to 258, so it is dropped whole and one byte stays unused. With an "x" in front, 1 +
  // 255 fills the limit exactly, which shows that the cut follows the characters and not a fixed
  // length.
  const Case cases[] = {
      {std::string(300, 'a'), std::string(256, 'a')},
      {euros, euros.substr(0, 255)},
      {"x" + euros, ("x" + euros).substr(0, 256)},
  };
  for (const Case& c : cases) {
    // The text travels as the name of a Welcome and is decoded again, so a cut through the middle
    // of a character would show as a refused payload, not just as a wrong name.
    const std::optional<NetMessage> decoded =
        Decode(Payload(EncodeFrame(Welcome{"1.0.0", 1, 0, c.sent})));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(std::get<Welcome>(*decoded).name, c.received);
  }
}

// Hand-made payloads of a shape the program's writer never makes, which a
// reader must still take.
TEST(ProtocolTest, TakesOtherWellFormedShapes) {
  const Entries bye = {{0, Int(9)}, {1, Int(1)}};
  struct Case {
    const char* name;
    Bytes payload;
    NetMessage expected;
  };
  // Key 0 comes first in these maps, while the keys after it may come in another order or be
  // unknown. 0xBF, 0x7F and 0x5F open a map, a text and a byte string of indefinite length, and
  // 0xFF closes them. Chunks count together: 20 + 12 bytes make a share of 32. The text with a nul
  // gives its length of 8 outright, since a string built from the bare literal would end at the
  // nul after three bytes.
  const Case cases[] = {
      {"an unknown key with a nested value",
       Map(With(bye, 7, Array({Int(1), Join({Head(5, 1), Text("x"), Int(2)})}))),
       Bye{ByeReason::Left}},
      {"an unknown key between known ones",
       Map({{0, Int(9)}, {1000000, Text("later")}, {1, Int(3)}}), Bye{ByeReason::OutOfTurn}},
      {"unknown keys in a message without fields", Map({{0, Int(8)}, {1, Int(0)}, {2, Bool(true)}}),
       PauseMessage{}},
      {"fields in another order", Map({{0, Int(4)}, {3, Int(1)}, {1, Int(1)}, {2, Int(1)}}),
       ActionMessage{{1, ActionKind::PlayOnPile, 1}}},
      {"a map of indefinite length",
       {0xBF, 0x00, 0x09, 0x01, 0x05, 0xFF},
       Bye{ByeReason::Oversized}},
      {"a text in chunks of whole characters",
       Map({{0, Int(3)}, {1, Int(2)}, {2, {0x7F, 0x61, 'A', 0x62, 0xC3, 0xA9, 0xFF}}, {3, Int(1)}}),
       JoinRefused{JoinRefusal::OtherVersion, "A\xC3\xA9", 1}},
      {"a text with a byte order mark, a nul and the last character kept as they are",
       Map({{0, Int(13)},
            {1, Text(std::string("\xEF\xBB\xBF\0\xF4\x8F\xBF\xBF", 8))},
            {2, Int(1)}}),
       net::Join{std::string("\xEF\xBB\xBF\0\xF4\x8F\xBF\xBF", 8), PlayerControl::Keys}},
      {"a share in two chunks",
       Map({{0, Int(12)}, {1, Join({{0x5F}, ByteString(20, 9), ByteString(12, 9), {0xFF}})}}),
       KeyShare{ShareOf(9)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<NetMessage> decoded = Decode(c.payload);
    // An ASSERT, because the next line dereferences the optional. It ends the whole test, so the
    // later cases do not run after a refusal.
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(*decoded == c.expected);
  }
}

// Spells out the keys of a state by hand, so the payload does not depend on the writer under test:
// if both changed a key together, a round trip alone would still pass. Key 0 stands first because
// a type after another key is refused. The two spit wishes go out as booleans, since numbers are
// refused there.
Entries StateEntries(const GameState& s) {
  return {{0, Int(5)},
          {1, IntArray(s.cardOrder)},
          {2, IntArray(s.pileStart)},
          {3, Array({Bool(s.wantsSpit[0]), Bool(s.wantsSpit[1])})},
          {4, IntArray(s.selectedRow)},
          {5, IntArray(s.cursorPile)},
          {6, Bool(s.gameInProgress)},
          {7, Bool(s.paused)},
          {8, Bool(s.playEnabled)},
          {9, Int(s.roundCount)},
          {10, Bool(s.roundStarted)},
          {11, Int(s.spitCountdown)},
          {12, Int(s.roundWinner)},
          {13, Int(s.lastRoundWinner)},
          {14, Int(s.controlMode)}};
}

// The typical state with one change in its card order or pile starts.
Bytes StateWithCards(int index, int16_t card) {
  // Works on a fresh copy, so the cases do not affect one another. The index is not checked and
  // must lie within the card order. Putting a card in one place leaves the other places as they
  // were, so a card that also stands elsewhere then occurs twice.
  GameState s = TypicalState();
  s.cardOrder[static_cast<size_t>(index)] = card;
  return Map(StateEntries(s));
}

// Changes a single start, leaving its neighbours to make the new value wrong: a start can be
// within 0 to 52 and still be refused because it falls below the one before it.
Bytes StateWithPileStart(int index, int16_t start) {
  GameState s = TypicalState();
  s.pileStart[static_cast<size_t>(index)] = start;
  return Map(StateEntries(s));
}

// An array of `count` numbers rising by one: IntsFrom(0, 51) runs from 0 to 50. In the card order
// its values are distinct and in range, so a list of 51 is wrong in its length only.
Bytes IntsFrom(int first, int count) {
  std::vector<Bytes> items;
  for (int i = 0; i < count; ++i) items.push_back(Int(first + i));
  return Array(items);
}

TEST(ProtocolTest, RefusesMalformedPayloads) {
  // The smallest baseline, with a type and one field, used for the rules that hold for maps and
  // numbers in general.
  const Entries bye = {{0, Int(9)}, {1, Int(1)}};
  const Entries hello = {
      {0, Int(1)}, {1, Text("1.0.0")}, {2, Int(3)}, {7, ByteString(32, 1)}, {8, Bool(false)}};
  const Entries join = {{0, Int(13)}, {1, Text("Ann")}, {2, Int(0)}};
  // A SelectRow with target 2. The allowed targets depend on the kind, so 2 is good here, yet
  // refused for PlayOnPile and PickPlayPile.
  const Entries action = {{0, Int(4)}, {1, Int(0)}, {2, Int(0)}, {3, Int(2)}};
  // Sets the kind and then the target on a copy of the baseline. Both have to change together:
  // with the kind left at 0, a target of 24 would be refused as a row and would say nothing about
  // the cursor's limit of 23.
  const auto actionOf = [&](int kind, Bytes target) {
    return Map(With(With(action, 2, Int(kind)), 3, std::move(target)));
  };
  const Entries state = StateEntries(TypicalState());
  // A refused play on pile 22, the lower of the two piles that a refusal may name. That lets 21
  // and 24 test both sides of the range.
  const Entries refusal = {{0, Int(6)},  {1, Int(0)}, {2, Int(3)},
                           {3, Int(22)}, {4, Int(5)}, {5, Int(9)}};
  const Entries notice = {{0, Int(7)}, {1, Text("t")}, {2, Text("T")}, {3, Int(2)}, {4, Int(0)}};
  // Kept as encoded bytes for the cases that cut the map short or put something after it, which
  // cannot be written as entries.
  const Bytes byeBytes = Map(bye);
  // Appended directly, so the first key 14 stays and the map really carries it twice. A state has
  // many keys, and this checks that the last of them is watched for repeats too.
  Entries stateWithLastKeyTwice = state;
  stateWithLastKeyTwice.emplace_back(14, Int(0));
  // The baselines are good: each case below changes one thing.
  for (const Entries& good : {bye, hello, join, action, state, refusal, notice})
    ASSERT_TRUE(Decode(Map(good)).has_value());

  // No expected value: the one outcome allowed is a refusal.
  struct Case {
    const char* name;
    Bytes payload;
  };
  // Many numbers sit just outside a range, and some would pass if narrowed before the check: 265
  // is 256 + 9, so its low byte is Bye's type. `Head(1, UINT64_MAX)` is a negative number in CBOR,
  // where the value is -1 - n, giving -2^64, beyond what int64_t holds. 0xF9 0x3C 0x00 is 1.0 as a
  // half-precision float, and 0xC1 0x01 is a tagged 1: equal in value to a good reason, but of the
  // wrong kind. The forty bytes 0x81 open forty arrays, one inside another.
  const Case cases[] = {
      // The map and its keys.
      {"nothing", {}},
      {"an array, not a map", Array({Int(0), Int(9), Int(1), Int(1)})},
      {"a number, not a map", Int(9)},
      {"a map without the type", Map({{1, Int(1)}})},
      {"the type after another key", Map({{1, Int(1)}, {0, Int(9)}})},
      {"type 0", Map({{0, Int(0)}})},
      {"type 10", Map({{0, Int(10)}, {1, Int(1)}})},
      {"type 16", Map({{0, Int(16)}})},
      {"a ping stamp below zero", Map({{0, Int(14)}, {1, Int(-1)}})},
      {"type -1", Map(With(bye, 0, Int(-1)))},
      {"type 265, Bye's number in its low byte", Map(With(bye, 0, Int(265)))},
      {"the type as text", Map(With(bye, 0, Text("9")))},
      {"a text key", Join({Head(5, 3), Int(0), Int(9), Int(1), Int(1), Text("x"), Int(1)})},
      {"a negative key", Join({Head(5, 3), Int(0), Int(9), Int(1), Int(1), Int(-2), Int(1)})},
      {"a key given twice", Map({{0, Int(9)}, {1, Int(1)}, {1, Int(1)}})},
      {"a state's last key given twice", Map(stateWithLastKeyTwice)},
      {"the type given twice", Map({{0, Int(9)}, {0, Int(9)}, {1, Int(1)}})},
      {"an unknown key given twice", Map({{0, Int(9)}, {1, Int(1)}, {40, Int(0)}, {40, Int(0)}})},
      {"a field missing", Map(Without(bye, 1))},
      {"bytes after the map", Join({byeBytes, Int(0)})},
      {"a second map", Join({byeBytes, byeBytes})},
      {"the last byte cut off", Bytes(byeBytes.begin(), byeBytes.end() - 1)},
      {"a map longer than its entries", Join({Head(5, 3), Int(0), Int(9), Int(1), Int(1)})},
      {"an unknown value nested too deep", Map(With(bye, 7, Join({Bytes(40, 0x81), Int(0)})))},
      // Numbers.
      {"bye reason 0", Map(With(bye, 1, Int(0)))},
      {"bye reason 7", Map(With(bye, 1, Int(7)))},
      {"bye reason -1", Map(With(bye, 1, Int(-1)))},
      {"bye reason as text", Map(With(bye, 1, Text("1")))},
      {"bye reason as a float 1.0", Map(With(bye, 1, {0xF9, 0x3C, 0x00}))},
      {"bye reason as true", Map(With(bye, 1, Bool(true)))},
      {"bye reason tagged", Map(With(bye, 1, {0xC1, 0x01}))},
      {"bye reason -2^64", Map(With(bye, 1, Head(1, UINT64_MAX)))},
      {"hello protocol -1", Map(With(hello, 2, Int(-1)))},
      {"hello protocol beyond int", Map(With(hello, 2, Int(int64_t{1} << 31)))},
      {"join control 2", Map(With(join, 2, Int(2)))},
      // Shares: exactly 32 bytes, as a byte string.
      {"a share of 31 bytes", Map(With(hello, 7, ByteString(31, 1)))},
      {"a share of 33 bytes", Map(With(hello, 7, ByteString(33, 1)))},
      {"a share in chunks of 33 bytes together",
       Map(With(hello, 7, Join({{0x5F}, ByteString(20, 1), ByteString(13, 1), {0xFF}})))},
      {"a share as text", Map(With(hello, 7, Text(std::string(32, 'a'))))},
      {"a share as an array", Map(With(hello, 7, IntsFrom(0, 32)))},
      {"returning as 1", Map(With(hello, 8, Int(1)))},
      {"a key share without its share", Map({{0, Int(12)}})},
      {"state control mode 8", Map(With(state, 14, Int(8)))},
      {"welcome seat 2",
       Map({{0, Int(2)}, {1, Text("1")}, {2, Int(1)}, {3, Int(2)}, {4, Text("B")}})},
      {"join refusal reason 4", Map({{0, Int(3)}, {1, Int(4)}, {2, Text("1")}, {3, Int(1)}})},
      // Actions: the seat, the kind and each kind's targets.
      {"action seat 2", Map(With(action, 1, Int(2)))},
      {"action seat -1", Map(With(action, 1, Int(-1)))},
      {"action kind 5", Map(With(action, 2, Int(5)))},
      {"select row 5", actionOf(0, Int(5))},
      {"select row -1", actionOf(0, Int(-1))},
      {"play on pile 2", actionOf(1, Int(2))},
      {"play on pile 22", actionOf(1, Int(22))},
      {"draw or spit with target 1", actionOf(2, Int(1))},
      {"pick play pile 2", actionOf(3, Int(2))},
      {"cursor to pile 24", actionOf(4, Int(24))},
      {"cursor to pile -1", actionOf(4, Int(-1))},
      {"cursor to pile 2^40", actionOf(4, Int(int64_t{1} << 40))},
      {"action target -2^64", actionOf(4, Head(1, UINT64_MAX))},
      {"action target missing", Map(Without(action, 3))},
      // The state.
      {"card order with a card twice", StateWithCards(0, 24)},
      {"card order with card 52", StateWithCards(7, 52)},
      {"card order with card -1", StateWithCards(51, -1)},
      {"card order of 51 cards", Map(With(state, 1, IntsFrom(0, 51)))},
      {"card order of 53 cards", Map(With(state, 1, IntsFrom(0, 53)))},
      {"card order as bytes", Map(With(state, 1, Join({Head(2, 52), Bytes(52, 1)})))},
      {"pile starts from 1", StateWithPileStart(0, 1)},
      {"pile starts falling", StateWithPileStart(12, 29)},
      {"pile starts ending at 51", StateWithPileStart(25, 51)},
      {"pile starts beyond 52", StateWithPileStart(24, 53)},
      {"pile starts of 25 piles", Map(With(state, 2, IntsFrom(0, 25)))},
      {"spit wishes as numbers", Map(With(state, 3, Array({Int(0), Int(1)})))},
      {"three spit wishes", Map(With(state, 3, Array({Bool(true), Bool(true), Bool(true)})))},
      {"selected row 5", Map(With(state, 4, IntArray(std::array<int, 2>{5, -1})))},
      {"selected row -2", Map(With(state, 4, IntArray(std::array<int, 2>{-1, -2})))},
      {"cursor on pile 24", Map(With(state, 5, IntArray(std::array<int, 2>{24, -1})))},
      {"cursor on pile -2", Map(With(state, 5, IntArray(std::array<int, 2>{-1, -2})))},
      {"paused as 1", Map(With(state, 7, Int(1)))},
      {"round count -1", Map(With(state, 9, Int(-1)))},
      {"round count 32768", Map(With(state, 9, Int(32768)))},
      {"spit countdown 4", Map(With(state, 11, Int(4)))},
      {"round winner 3", Map(With(state, 12, Int(3)))},
      {"last round winner 3", Map(With(state, 13, Int(3)))},
      {"last round winner missing", Map(Without(state, 13))},
      // Refusals.
      {"refusal player 2", Map(With(refusal, 1, Int(2)))},
      {"refusal reason 6", Map(With(refusal, 2, Int(6)))},
      {"refusal on pile 21", Map(With(refusal, 3, Int(21)))},
      {"refusal on pile 24", Map(With(refusal, 3, Int(24)))},
      {"refused card 52", Map(With(refusal, 4, Int(52)))},
      {"refusal onto card -2", Map(With(refusal, 5, Int(-2)))},
      // Notices.
      {"notice icon 4", Map(With(notice, 3, Int(4)))},
      {"notice buttons 4", Map(With(notice, 4, Int(4)))},
      {"notice text of 257 bytes", Map(With(notice, 1, Text(std::string(257, 't'))))},
      // Texts.
      {"name of 257 bytes", Map(With(join, 1, Text(std::string(257, 'n'))))},
      {"name in chunks of 257 bytes together",
       Map(With(join, 1,
                Join({{0x7F}, Text(std::string(200, 'n')), Text(std::string(57, 'n')), {0xFF}})))},
      {"name as a byte string", Map(With(join, 1, Join({Head(2, 3), {'A', 'n', 'n'}})))},
      {"name with a byte that starts nothing", Map(With(join, 1, Text("A\x80")))},
      {"name with a character cut short", Map(With(join, 1, Text("A\xC3")))},
      {"name with a character broken off", Map(With(join, 1, Text("\xC3\x28")))},
      {"name with an overlong nul", Map(With(join, 1, Text("\xC0\x80")))},
      {"name with an overlong slash", Map(With(join, 1, Text("\xE0\x80\xAF")))},
      {"name with a surrogate", Map(With(join, 1, Text("\xED\xA0\x80")))},
      {"name beyond U+10FFFF", Map(With(join, 1, Text("\xF4\x90\x80\x80")))},
      {"name with a five-byte form", Map(With(join, 1, Text("\xF8\x88\x80\x80\x80")))},
      {"name with a character split between chunks",
       Map(With(join, 1, {0x7F, 0x61, 0xC3, 0x61, 0xA9, 0xFF}))},
  };
  // EXPECT lets the loop go on after a payload wrongly taken, so one run lists every such case by
  // name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Decode(c.payload).has_value());
  }
}

TEST(FrameReaderTest, ReadsManyFramesFromOnePiece) {
  const Stream stream = EveryMessageFramed();
  FrameReader reader;
  NetMessage message;
  // A reader that has been given nothing asks for more; an empty buffer is not a malformed frame.
  EXPECT_EQ(reader.Next(message), ReadStatus::NeedMore);
  Append(reader, stream.bytes, 0, stream.bytes.size());
  EXPECT_EQ(Drain(reader), stream.messages);
}

// Each frame is handed out when its last byte arrives, not before.
TEST(FrameReaderTest, ReadsFramesArrivingByteByByte) {
  const Stream stream = EveryMessageFramed();
  FrameReader reader;
  std::vector<NetMessage> read;
  // Counts the frames whose last byte has been appended, worked out from the offsets and not from
  // what the reader returns.
  size_t framesDone = 0;
  for (size_t i = 0; i < stream.bytes.size(); ++i) {
    Append(reader, stream.bytes, i, i + 1);
    // Drained after every byte. This overload also demands NeedMore each time, so an incomplete
    // length or body must not count as an error.
    const std::vector<NetMessage> now = Drain(reader);
    read.insert(read.end(), now.begin(), now.end());
    // After byte i the reader holds i + 1 bytes, so a 7-byte first frame is complete at i = 6. One
    // step per byte is enough, as two frames cannot end on the same byte. The bounds check comes
    // first because `framesDone` equals the size of `frameEnds` once the last frame is done.
    if (framesDone < stream.frameEnds.size() && stream.frameEnds[framesDone] == i + 1) ++framesDone;
    ASSERT_EQ(read.size(), framesDone) << "after byte " << i;
  }
  EXPECT_EQ(read, stream.messages);
}

TEST(FrameReaderTest, ReadsFramesSplitAtEveryByte) {
  const Stream stream = EveryMessageFramed();
  // Both ends are included: cut 0 makes the first piece empty, and a cut at the full size makes
  // the second one empty. In between, the cuts fall inside lengths, inside bodies and exactly
  // between frames.
  for (size_t cut = 0; cut <= stream.bytes.size(); ++cut) {
    // A new reader for each cut, so that nothing buffered in one round can hide a loss in the
    // next.
    FrameReader reader;
    Append(reader, stream.bytes, 0, cut);
    std::vector<NetMessage> read = Drain(reader);
    Append(reader, stream.bytes, cut, stream.bytes.size());
    const std::vector<NetMessage> rest = Drain(reader);
    read.insert(read.end(), rest.begin(), rest.end());
    ASSERT_EQ(read, stream.messages) << "cut at byte " << cut;
  }
}

// The length alone decides: the body of a frame too long is never awaited.
TEST(FrameReaderTest, SaysOversizedAsSoonAsTheLengthArrives) {
  struct Case {
    std::vector<uint8_t> length;
    ReadStatus status;
  };
  // 0x1000 is 4096, the largest length taken, and 0x1001 is the first one refused. The last two
  // have high bytes set: 0xFFFFFFFF read as a signed number would be -1 and slip under the limit.
  const Case cases[] = {
      {{0x00, 0x00, 0x10, 0x00}, ReadStatus::NeedMore},  // 4096: waits for its body
      {{0x00, 0x00, 0x10, 0x01}, ReadStatus::Oversized},
      {{0x01, 0x00, 0x00, 0x00}, ReadStatus::Oversized},
      {{0xFF, 0xFF, 0xFF, 0xFF}, ReadStatus::Oversized},
  };
  for (const Case& c : cases) {
    FrameReader reader;
    NetMessage message;
    // Three bytes are not yet a length, so even FF FF FF must wait. The fourth byte settles it,
    // with no byte of a body appended.
    Append(reader, c.length, 0, 3);
    EXPECT_EQ(reader.Next(message), ReadStatus::NeedMore);
    Append(reader, c.length, 3, 4);
    EXPECT_EQ(reader.Next(message), c.status) << int{c.length[2]} << " " << int{c.length[3]};
  }
}

// A frame of the largest length is read like any other.
TEST(FrameReaderTest, ReadsAFrameOfTheLargestLength) {
  std::vector<uint8_t> frame = {0x00, 0x00, 0x10, 0x00};
  // The 9 bytes besides the x's are the map's head (1), the type (2), the reason (2), key 2 (1)
  // and the text's head (3, as its length needs two bytes). The long text stands under a key that
  // Bye does not know, so the limit of 256 bytes for known texts does not apply to it.
  const Bytes payload = Map({{0, Int(9)}, {1, Int(2)}, {2, Text(std::string(4096 - 9, 'x'))}});
  // Checks the sum above: a payload of any other size would no longer match the length bytes
  // written by hand.
  ASSERT_EQ(payload.size(), 4096u);
  frame.insert(frame.end(), payload.begin(), payload.end());
  FrameReader reader;
  Append(reader, frame, 0, frame.size());
  EXPECT_EQ(Drain(reader), std::vector<NetMessage>{Bye{ByeReason::Malformed}});
}

TEST(FrameReaderTest, MessagesBeforeABrokenFrameStillCome) {
  const std::vector<uint8_t> good = EncodeFrame(PauseMessage{});
  std::vector<uint8_t> bytes = good;
  // A map of one pair with its key but no value. The frame that follows begins with 0, which would
  // serve as the missing value if decoding ran past the end of this frame.
  const std::vector<uint8_t> bad = {0, 0, 0, 2, 0xA1, 0x00};  // cut short inside its frame
  bytes.insert(bytes.end(), bad.begin(), bad.end());
  bytes.insert(bytes.end(), good.begin(), good.end());
  FrameReader reader;
  Append(reader, bytes, 0, bytes.size());
  ReadStatus last{};
  // One pause, not two: the good frame behind the broken one must stay unread. The overload with
  // `last` is needed because the other one expects NeedMore.
  EXPECT_EQ(Drain(reader, last), std::vector<NetMessage>{PauseMessage{}});
  EXPECT_EQ(last, ReadStatus::Malformed);
}

// Once it cannot read on, a reader says so for good, whatever comes later.
TEST(FrameReaderTest, ABrokenReaderStaysBroken) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    ReadStatus status;
  };
  // A length of 0 is a complete frame with an empty payload, so it is malformed at once and not a
  // wait for more. The third case checks that Oversized persists as Oversized and does not turn
  // into Malformed.
  const Case cases[] = {
      {"an empty frame", {0, 0, 0, 0}, ReadStatus::Malformed},
      {"a frame of a number", {0, 0, 0, 1, 0x09}, ReadStatus::Malformed},
      {"a frame too long", {0, 0, 0x10, 0x01}, ReadStatus::Oversized},
  };
  const std::vector<uint8_t> good = EncodeFrame(Bye{ByeReason::Left});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameReader reader;
    // Set to a known value that none of the frames carries, so the last check of the loop can tell
    // whether a failed Next wrote to it.
    NetMessage message = PauseMessage{};
    Append(reader, c.bytes, 0, c.bytes.size());
    EXPECT_EQ(reader.Next(message), c.status);
    // A complete, good frame arrives after the failure. Next must repeat the first status and not
    // pick up again at this frame, and asking twice shows that reporting the status does not clear
    // it.
    Append(reader, good, 0, good.size());
    EXPECT_EQ(reader.Next(message), c.status);
    EXPECT_EQ(reader.Next(message), c.status);
    EXPECT_TRUE(message == NetMessage{PauseMessage{}});
  }
}

}  // namespace
}  // namespace testing
}  // namespace tavik::net
