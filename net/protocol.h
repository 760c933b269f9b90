#pragma once
// The messages two copies of the program exchange in a game across two
// machines, and their bytes on the wire.
//
// Each message is one frame: a 4-byte big-endian length, then that many bytes
// of CBOR holding one map; once the two sides have exchanged keys, the CBOR
// sealed (net/frame_cipher.h). Key 0 of the map, written first, is the message's
// type; the other keys are the message's fields, by number. A reader skips
// keys it does not know, so a later version may add fields; a field it needs
// and does not find, a value of the wrong type or out of range, a frame
// longer than kMaxFrameBytes or bytes left over make the whole message
// malformed.
//
// The host sends the whole game state after each change (under 200 bytes):
// a guest that applies it is exactly where the host is, whatever it missed,
// and needs neither the rules nor the host's random numbers.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/game_snapshot.h"
#include "engine/message.h"
#include "engine/network_control.h"
#include "engine/piles.h"
#include "engine/player_actions.h"
#include "engine/refused_move.h"
#include "net/frame_cipher.h"

namespace tavik::net {

// Bumped whenever a message changes its meaning; both sides must agree.
// Version 3 joins by a key exchange and seals every frame after it.
constexpr int kProtocolVersion = 3;
// No message comes near it: a state's frame is under 200 bytes.
constexpr uint32_t kMaxFrameBytes = 4096;
// Names and message texts longer than this are malformed.
constexpr int kMaxTextBytes = 256;

// Hello, KeyShare and JoinRefused go in the clear; every other message is
// sealed under the keys of the exchange.
enum class MessageType : uint8_t {
  Hello = 1,        // guest to host, first: the guest's share of the exchange
  Welcome = 2,      // host to guest: the join is taken
  JoinRefused = 3,  // host to guest, in the clear, then the host closes
  Action = 4,       // guest to host: one of the guest's seat's actions
  State = 5,        // host to guest: the whole game state after a change
  Refusal = 6,      // host to guest: the guest's move was refused
  Notice = 7,       // host to guest: a message box the host shows (a winner, a draw)
  Pause = 8,        // either way: the sender's player pressed Pause
  Bye = 9,          // either way, last: why the sender closes
  // Not on a connection: one UDP datagram a host sends every second.
  Announcement = 10,
  KeepAlive = 11,  // either way, once joined: sent after a second of nothing else
  KeyShare = 12,   // host to guest: the host's share of the exchange
  Join = 13,       // guest to host, the first sealed frame: who joins
  Ping = 14,       // host to guest, every second: answered at once
  Pong = 15,       // guest to host: the ping's stamp back
};

using Share = std::array<uint8_t, 32>;

// The exchange's secret is the code the host shows, or for a guest whose
// link broke, the resume key his Welcome gave him.
struct Hello {
  std::string program;  // the program's version, "1.0.0"
  int protocol = kProtocolVersion;
  Share share{};
  bool returning = false;  // the secret is the resume key
  friend bool operator==(const Hello&, const Hello&) = default;
};

struct KeyShare {
  Share share{};
  friend bool operator==(const KeyShare&, const KeyShare&) = default;
};

struct Join {
  std::string name;                              // the player's name shown to the other side
  PlayerControl control = PlayerControl::Mouse;  // what the guest plays with
  friend bool operator==(const Join&, const Join&) = default;
};

struct Welcome {
  std::string program;
  int protocol = kProtocolVersion;
  int seat = 1;          // the guest's seat: 0 (Player 1, bottom) or 1 (Player 2, top)
  std::string name;      // the host player's name
  std::string resume{};  // the key that takes the guest's seat again after a broken link
  friend bool operator==(const Welcome&, const Welcome&) = default;
};

enum class JoinRefusal : uint8_t { WrongCode = 1, OtherVersion = 2, GameTaken = 3 };

struct JoinRefused {
  JoinRefusal reason = JoinRefusal::WrongCode;
  std::string program;  // the host's, for the guest's message
  int protocol = kProtocolVersion;
  friend bool operator==(const JoinRefused&, const JoinRefused&) = default;
};

struct ActionMessage {
  PlayerAction action;
  friend bool operator==(const ActionMessage&, const ActionMessage&) = default;
};

// Everything of the Game that the table and the status bar show, after
// each change.
using GameState = GameSnapshot;

struct StateMessage {
  GameState state;
  friend bool operator==(const StateMessage&, const StateMessage&) = default;
};

struct RefusalMessage {
  RefusedMove move;
  friend bool operator==(const RefusalMessage& a, const RefusalMessage& b) {
    return a.move.player == b.move.player && a.move.reason == b.move.reason &&
           a.move.playPile == b.move.playPile && a.move.card == b.move.card &&
           a.move.onto == b.move.onto;
  }
};

struct NoticeMessage {
  Message message;  // text, title, icon, buttons (the default answer is not sent)
  friend bool operator==(const NoticeMessage& a, const NoticeMessage& b) {
    return a.message.text == b.message.text && a.message.title == b.message.title &&
           a.message.icon == b.message.icon && a.message.buttons == b.message.buttons;
  }
};

struct PauseMessage {
  friend bool operator==(const PauseMessage&, const PauseMessage&) = default;
};

struct KeepAlive {
  friend bool operator==(const KeepAlive&, const KeepAlive&) = default;
};

// The round trip of a ping gives the link's delay (net/link_delay.h). The
// stamp is the host's clock in milliseconds; the guest only sends it back.
struct Ping {
  int64_t stamp = 0;
  friend bool operator==(const Ping&, const Ping&) = default;
};

struct Pong {
  int64_t stamp = 0;
  friend bool operator==(const Pong&, const Pong&) = default;
};

enum class ByeReason : uint8_t {
  Left = 1,       // the player left the network game or closed the program
  Malformed = 2,  // the other side sent a message that could not be read
  OutOfTurn = 3,  // a message the receiver does not take at that moment
  OtherSeat = 4,  // an action for the seat that is not the sender's
  Oversized = 5,  // a frame longer than kMaxFrameBytes
  // A sealed frame that did not open: replayed, reordered, altered, or
  // sealed under another key.
  Unauthentic = 6,
};

struct Bye {
  ByeReason reason = ByeReason::Left;
  friend bool operator==(const Bye&, const Bye&) = default;
};

using NetMessage =
    std::variant<Hello, Welcome, JoinRefused, ActionMessage, StateMessage, RefusalMessage,
                 NoticeMessage, PauseMessage, Bye, KeepAlive, KeyShare, Join, Ping, Pong>;

// The whole frame: length prefix and CBOR, sealed by `sealing` when given. A
// text longer than kMaxTextBytes is cut where a character starts.
std::vector<uint8_t> EncodeFrame(const NetMessage& message, FrameCipher* sealing = nullptr);

// What a reader makes of the bytes received so far.
enum class ReadStatus {
  NeedMore,
  Message,
  Malformed,
  Oversized,
  // The first frame under the reader's key did not open: the other side has
  // another key (a wrong code), or none. The frame stays, for ReadClear.
  WrongKey,
  // A later frame did not open: replayed, reordered or altered.
  Unauthentic,
};

// Takes bytes as they arrive, in any pieces, and hands out whole messages;
// once given a key, it opens each frame with it first.
class FrameReader {
 public:
  void Append(const uint8_t* data, size_t size);
  // Message: `message` holds the next message, and its bytes are consumed.
  // NeedMore: no whole frame yet. WrongKey: the frame that did not open is
  // kept; every later call says the same until ReadClear. Any other status:
  // the stream cannot be read on; the caller closes the connection (every
  // later call says the same).
  ReadStatus Next(NetMessage& message);
  // From the next frame on, each is opened with this key.
  void OpenWith(const FrameCipher::Key& key) { opening_.emplace(key); }
  // After WrongKey: the frames are read in the clear again, starting with
  // the one that did not open.
  void ReadClear() { opening_.reset(); }

 private:
  ReadStatus Broken(ReadStatus status);

  std::vector<uint8_t> buffer_;
  size_t start_ = 0;
  std::optional<FrameCipher> opening_;
  std::optional<ReadStatus> broken_;
};

// One CBOR payload, without the length prefix: the message, or nullopt when
// it is malformed. Exposed for the fuzzer and the tests.
std::optional<NetMessage> DecodePayload(const uint8_t* data, size_t size);

// A hosted game as a host tells its network of it. The datagram is one CBOR
// map like a message's payload, with no length prefix; the address is the
// datagram's sender.
struct Announcement {
  std::string program;
  int protocol = kProtocolVersion;
  std::string name;   // the host player's
  uint16_t port = 0;  // where the host listens for a guest, 1..65535
  friend bool operator==(const Announcement&, const Announcement&) = default;
};

// The port the finders listen on and the hosts announce to.
constexpr uint16_t kDiscoveryPort = 47475;
// A larger datagram is no announcement; it is not read at all.
constexpr int kMaxDatagramBytes = 1024;

std::vector<uint8_t> EncodeAnnouncement(const Announcement& announcement);
// The announcement, or nullopt for any other datagram.
std::optional<Announcement> DecodeAnnouncement(const uint8_t* data, size_t size);

}  // namespace tavik::net
