#include "net/protocol.h"

#include "engine/settings.h"

#include <QByteArray>
#include <QCborStreamReader>
#include <QCborStreamWriter>

#include <algorithm>
#include <cassert>
#include <limits>
#include <string_view>

namespace tavik::net {
namespace {

// The keys of each message's map, written down once for the writer and the
// reader. Key 0 is the message's type in every map and comes first. A key
// keeps its number for good: a new field takes a new number after the last.
namespace hello {
enum Key : uint64_t { kProgram = 1, kProtocol, kCode, kName, kControl, kEnd };
}
namespace welcome {
enum Key : uint64_t { kProgram = 1, kProtocol, kSeat, kName, kEnd };
}
namespace join_refused {
enum Key : uint64_t { kReason = 1, kProgram, kProtocol, kEnd };
}
namespace action {
enum Key : uint64_t { kSeat = 1, kKind, kTarget, kEnd };
}
namespace state {
enum Key : uint64_t {
  kCardOrder = 1,
  kPileStart,
  kWantsSpit,
  kSelectedRow,
  kCursorPile,
  kGameInProgress,
  kPaused,
  kPlayEnabled,
  kRoundCount,
  kRoundStarted,
  kSpitCountdown,
  kRoundWinner,
  kLastRoundWinner,
  kControlMode,
  kEnd
};
}
namespace refusal {
enum Key : uint64_t { kPlayer = 1, kReason, kPlayPile, kCard, kOnto, kEnd };
}
namespace notice {
enum Key : uint64_t { kText = 1, kTitle, kIcon, kButtons, kEnd };
}
namespace pause {
enum Key : uint64_t { kEnd = 1 };
}
namespace bye {
enum Key : uint64_t { kReason = 1, kEnd };
}
namespace announcement {
enum Key : uint64_t { kProgram = 1, kProtocol, kName, kPort, kEnd };
}
constexpr uint64_t kTypeKey = 0;
constexpr uint64_t kLongestKeyEnd = state::kEnd;

// The engine's enums on the wire: the position in each table is the number
// sent, so the engine may reorder its enums freely. New values go at the end.
constexpr std::array kActionKinds{ActionKind::SelectRow, ActionKind::PlayOnPile,
                                  ActionKind::DrawOrSpit, ActionKind::PickPlayPile,
                                  ActionKind::MoveCursor};
constexpr std::array kRefusals{Refusal::AskedForSpit, Refusal::NothingSelected,
                               Refusal::EmptyPlayPile, Refusal::NotNeighbours,
                               Refusal::OthersDrawPile};
constexpr std::array kIcons{MessageIcon::Critical, MessageIcon::Question, MessageIcon::Exclamation,
                            MessageIcon::Information};
constexpr std::array kButtons{MessageButtons::Ok, MessageButtons::YesNo,
                              MessageButtons::YesNoCancel, MessageButtons::OkCancel};

template <typename E, size_t N>
int ToWire(const std::array<E, N>& table, E value) {
  // A value missing from the table is sent as N, which the reader refuses.
  return static_cast<int>(std::find(table.begin(), table.end(), value) - table.begin());
}

// The targets each kind of action can name; the game checks the rest.
struct TargetRange {
  int lowest;
  int highest;
};

TargetRange TargetsOf(ActionKind kind) {
  switch (kind) {
    case ActionKind::SelectRow: return {0, kRowCount - 1};
    case ActionKind::PlayOnPile: return {0, 1};
    case ActionKind::DrawOrSpit: return {0, 0};
    case ActionKind::PickPlayPile: return {0, 1};
    case ActionKind::MoveCursor: return {0, kPlayPile2};
  }
  return {1, 0};
}

// The cards all there once each, every pile starting where the one before it
// ends.
bool HoldsWholeDeck(const GameState& s) {
  std::array<bool, kCardCount> seen{};
  for (int16_t code : s.cardOrder) {
    if (code < 0 || code >= kCardCount || seen[code]) return false;
    seen[code] = true;
  }
  if (s.pileStart.front() != 0 || s.pileStart.back() != kCardCount) return false;
  return std::is_sorted(s.pileStart.begin(), s.pileStart.end());
}

// RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int more = 0;
    unsigned char low = 0x80;   // the second byte's range, narrowed where
    unsigned char high = 0xBF;  // a shorter form or a surrogate would result
    if (lead < 0x80) {
      more = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (text.size() - i - 1 < static_cast<size_t>(more)) return false;
    for (int k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
    }
    i += static_cast<size_t>(more) + 1;
  }
  return true;
}

// A text too long for the wire is cut at a character's start, so that a long
// name still reaches the other side.
std::string_view Clipped(std::string_view text) {
  if (text.size() <= kMaxTextBytes) return text;
  size_t end = kMaxTextBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// One message's map, its fields in key order.
class PayloadWriter {
 public:
  PayloadWriter(MessageType type, uint64_t keyEnd) : writer_(&bytes_) {
    writer_.startMap(static_cast<quint64>(keyEnd));
    Int(kTypeKey, static_cast<int>(type));
  }

  void Int(uint64_t key, int64_t value) {
    writer_.append(static_cast<quint64>(key));
    writer_.append(static_cast<qint64>(value));
  }
  void Bool(uint64_t key, bool value) {
    writer_.append(static_cast<quint64>(key));
    writer_.append(value);
  }
  void Text(uint64_t key, const std::string& value) {
    const std::string_view text = Clipped(value);
    writer_.append(static_cast<quint64>(key));
    writer_.appendTextString(text.data(), static_cast<qsizetype>(text.size()));
  }
  template <size_t N>
  void Ints(uint64_t key, const std::array<int16_t, N>& values) {
    writer_.append(static_cast<quint64>(key));
    writer_.startArray(N);
    for (int16_t value : values) writer_.append(static_cast<qint64>(value));
    writer_.endArray();
  }
  template <size_t N>
  void Bools(uint64_t key, const std::array<bool, N>& values) {
    writer_.append(static_cast<quint64>(key));
    writer_.startArray(N);
    for (bool value : values) writer_.append(value);
    writer_.endArray();
  }

  QByteArray Finish() {
    [[maybe_unused]] const bool closed = writer_.endMap();
    assert(closed);  // every key below the end written once
    return bytes_;
  }

 private:
  QByteArray bytes_;
  QCborStreamWriter writer_;
};

QByteArray Encode(const Hello& m) {
  PayloadWriter out(MessageType::Hello, hello::kEnd);
  out.Text(hello::kProgram, m.program);
  out.Int(hello::kProtocol, m.protocol);
  out.Text(hello::kCode, m.code);
  out.Text(hello::kName, m.name);
  out.Int(hello::kControl, static_cast<int>(m.control));
  return out.Finish();
}

QByteArray Encode(const Welcome& m) {
  PayloadWriter out(MessageType::Welcome, welcome::kEnd);
  out.Text(welcome::kProgram, m.program);
  out.Int(welcome::kProtocol, m.protocol);
  out.Int(welcome::kSeat, m.seat);
  out.Text(welcome::kName, m.name);
  return out.Finish();
}

QByteArray Encode(const JoinRefused& m) {
  PayloadWriter out(MessageType::JoinRefused, join_refused::kEnd);
  out.Int(join_refused::kReason, static_cast<int>(m.reason));
  out.Text(join_refused::kProgram, m.program);
  out.Int(join_refused::kProtocol, m.protocol);
  return out.Finish();
}

QByteArray Encode(const ActionMessage& m) {
  PayloadWriter out(MessageType::Action, action::kEnd);
  out.Int(action::kSeat, m.action.seat);
  out.Int(action::kKind, ToWire(kActionKinds, m.action.kind));
  out.Int(action::kTarget, m.action.target);
  return out.Finish();
}

QByteArray Encode(const StateMessage& m) {
  const GameState& s = m.state;
  PayloadWriter out(MessageType::State, state::kEnd);
  out.Ints(state::kCardOrder, s.cardOrder);
  out.Ints(state::kPileStart, s.pileStart);
  out.Bools(state::kWantsSpit, s.wantsSpit);
  out.Ints(state::kSelectedRow, s.selectedRow);
  out.Ints(state::kCursorPile, s.cursorPile);
  out.Bool(state::kGameInProgress, s.gameInProgress);
  out.Bool(state::kPaused, s.paused);
  out.Bool(state::kPlayEnabled, s.playEnabled);
  out.Int(state::kRoundCount, s.roundCount);
  out.Bool(state::kRoundStarted, s.roundStarted);
  out.Int(state::kSpitCountdown, s.spitCountdown);
  out.Int(state::kRoundWinner, s.roundWinner);
  out.Int(state::kLastRoundWinner, s.lastRoundWinner);
  out.Int(state::kControlMode, s.controlMode);
  return out.Finish();
}

QByteArray Encode(const RefusalMessage& m) {
  PayloadWriter out(MessageType::Refusal, refusal::kEnd);
  out.Int(refusal::kPlayer, m.move.player);
  out.Int(refusal::kReason, ToWire(kRefusals, m.move.reason));
  out.Int(refusal::kPlayPile, m.move.playPile);
  out.Int(refusal::kCard, m.move.card);
  out.Int(refusal::kOnto, m.move.onto);
  return out.Finish();
}

QByteArray Encode(const NoticeMessage& m) {
  PayloadWriter out(MessageType::Notice, notice::kEnd);
  out.Text(notice::kText, m.message.text);
  out.Text(notice::kTitle, m.message.title);
  out.Int(notice::kIcon, ToWire(kIcons, m.message.icon));
  out.Int(notice::kButtons, ToWire(kButtons, m.message.buttons));
  return out.Finish();
}

QByteArray Encode(const PauseMessage&) {
  return PayloadWriter(MessageType::Pause, pause::kEnd).Finish();
}

QByteArray Encode(const Bye& m) {
  PayloadWriter out(MessageType::Bye, bye::kEnd);
  out.Int(bye::kReason, static_cast<int>(m.reason));
  return out.Finish();
}

// Reads one payload, each value checked for its type and range as it comes.
// Every reading function returns false when the payload is malformed; the
// reader is then of no further use.
class PayloadReader {
 public:
  PayloadReader(const uint8_t* data, size_t size)
      : reader_(data, static_cast<qsizetype>(size)), size_(size) {}

  // The message type, key 0 of the map, read first.
  bool OpenMap(MessageType& type) {
    if (!reader_.isMap() || !reader_.enterContainer()) return false;
    if (!reader_.isUnsignedInteger() || reader_.toUnsignedInteger() != kTypeKey) return false;
    return reader_.next() && Int(type, static_cast<int>(MessageType::Hello),
                                 static_cast<int>(MessageType::Announcement));
  }

  // Reads the rest of the map: `readField(key)` reads the value of each key
  // below keyEnd, every one of which must be there once; the values of keys
  // from keyEnd on are skipped, for a later version's fields.
  template <typename ReadField>
  bool Fields(uint64_t keyEnd, ReadField readField) {
    static_assert(kLongestKeyEnd < 64, "the keys seen fit one word");
    uint64_t seen = uint64_t{1} << kTypeKey;
    std::vector<uint64_t> unknown;
    while (reader_.hasNext()) {
      if (!reader_.isUnsignedInteger()) return false;
      const uint64_t key = reader_.toUnsignedInteger();
      if (!reader_.next()) return false;
      if (key < keyEnd) {
        const uint64_t bit = uint64_t{1} << key;
        if ((seen & bit) != 0) return false;
        seen |= bit;
        if (!readField(key)) return false;
      } else {
        unknown.push_back(key);
        if (!Skip()) return false;
      }
    }
    std::sort(unknown.begin(), unknown.end());
    if (std::adjacent_find(unknown.begin(), unknown.end()) != unknown.end()) return false;
    return seen == (uint64_t{1} << keyEnd) - 1 && reader_.leaveContainer();
  }

  template <typename T>
  bool Int(T& out, int64_t lowest, int64_t highest) {
    int64_t value = 0;
    if (reader_.isUnsignedInteger()) {
      const quint64 magnitude = reader_.toUnsignedInteger();
      if (highest < 0 || magnitude > static_cast<quint64>(highest)) return false;
      value = static_cast<int64_t>(magnitude);
    } else if (reader_.isNegativeInteger()) {
      // Qt gives the magnitude, and 0 for -2^64.
      const auto magnitude = static_cast<quint64>(reader_.toNegativeInteger());
      if (lowest >= 0 || magnitude == 0 || magnitude > static_cast<quint64>(-lowest)) return false;
      value = -static_cast<int64_t>(magnitude);
    } else {
      return false;
    }
    if (value < lowest || value > highest) return false;
    out = static_cast<T>(value);
    return reader_.next();
  }

  template <typename E, size_t N>
  bool Enum(E& out, const std::array<E, N>& table) {
    size_t index = 0;
    if (!Int(index, 0, static_cast<int64_t>(N) - 1)) return false;
    out = table[index];
    return true;
  }

  bool Bool(bool& out) {
    if (!reader_.isBool()) return false;
    out = reader_.toBool();
    return reader_.next();
  }

  bool Text(std::string& out) {
    if (!reader_.isString()) return false;
    std::string text;
    // An indefinite-length text comes in pieces, each whole characters.
    for (;;) {
      const qsizetype size = reader_.currentStringChunkSize();
      if (size < 0 || text.size() + static_cast<size_t>(size) > kMaxTextBytes) return false;
      const size_t chunkStart = text.size();
      text.resize(chunkStart + static_cast<size_t>(size));
      const auto chunk = reader_.readStringChunk(text.data() + chunkStart, size);
      if (chunk.status == QCborStreamReader::Error) return false;
      if (chunk.status == QCborStreamReader::EndOfString) break;
      if (chunk.data != size) return false;
      if (!IsValidUtf8(std::string_view(text).substr(chunkStart))) return false;
    }
    out = std::move(text);
    return true;
  }

  // An array of exactly N values, each read by `readValue(value)`.
  template <typename T, size_t N, typename ReadValue>
  bool Array(std::array<T, N>& out, ReadValue readValue) {
    if (!reader_.isArray() || !reader_.enterContainer()) return false;
    for (T& value : out)
      if (!reader_.hasNext() || !readValue(value)) return false;
    return !reader_.hasNext() && reader_.leaveContainer();
  }
  template <size_t N>
  bool Ints(std::array<int16_t, N>& out, int64_t lowest, int64_t highest) {
    return Array(out, [&](int16_t& value) { return Int(value, lowest, highest); });
  }
  template <size_t N>
  bool Bools(std::array<bool, N>& out) {
    return Array(out, [&](bool& value) { return Bool(value); });
  }

  // Nothing left after the map, nothing wrong inside it.
  bool AtEnd() {
    return reader_.lastError() == QCborError::NoError &&
           reader_.currentOffset() == static_cast<qint64>(size_);
  }

 private:
  // Any value, up to a few containers deep.
  bool Skip() { return reader_.next(8); }

  QCborStreamReader reader_;
  size_t size_;
};

std::optional<NetMessage> ReadHello(PayloadReader& in) {
  Hello m;
  const bool ok = in.Fields(hello::kEnd, [&](uint64_t key) {
    switch (key) {
      case hello::kProgram: return in.Text(m.program);
      case hello::kProtocol: return in.Int(m.protocol, 0, std::numeric_limits<int>::max());
      case hello::kCode: return in.Text(m.code);
      case hello::kName: return in.Text(m.name);
      case hello::kControl:
        return in.Int(m.control, static_cast<int>(PlayerControl::Mouse),
                      static_cast<int>(PlayerControl::Keys));
    }
    return false;
  });
  if (!ok) return std::nullopt;
  return m;
}

std::optional<NetMessage> ReadWelcome(PayloadReader& in) {
  Welcome m;
  const bool ok = in.Fields(welcome::kEnd, [&](uint64_t key) {
    switch (key) {
      case welcome::kProgram: return in.Text(m.program);
      case welcome::kProtocol: return in.Int(m.protocol, 0, std::numeric_limits<int>::max());
      case welcome::kSeat: return in.Int(m.seat, 0, 1);
      case welcome::kName: return in.Text(m.name);
    }
    return false;
  });
  if (!ok) return std::nullopt;
  return m;
}

std::optional<NetMessage> ReadJoinRefused(PayloadReader& in) {
  JoinRefused m;
  const bool ok = in.Fields(join_refused::kEnd, [&](uint64_t key) {
    switch (key) {
      case join_refused::kReason:
        return in.Int(m.reason, static_cast<int>(JoinRefusal::WrongCode),
                      static_cast<int>(JoinRefusal::GameTaken));
      case join_refused::kProgram: return in.Text(m.program);
      case join_refused::kProtocol: return in.Int(m.protocol, 0, std::numeric_limits<int>::max());
    }
    return false;
  });
  if (!ok) return std::nullopt;
  return m;
}

std::optional<NetMessage> ReadAction(PayloadReader& in) {
  ActionMessage m;
  PlayerAction& a = m.action;
  // The target's range depends on the kind, which may come after it.
  int64_t target = 0;
  const bool ok = in.Fields(action::kEnd, [&](uint64_t key) {
    switch (key) {
      case action::kSeat: return in.Int(a.seat, 0, 1);
      case action::kKind: return in.Enum(a.kind, kActionKinds);
      case action::kTarget:
        return in.Int(target, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    return false;
  });
  const TargetRange range = TargetsOf(a.kind);
  if (!ok || target < range.lowest || target > range.highest) return std::nullopt;
  a.target = static_cast<int>(target);
  return m;
}

std::optional<NetMessage> ReadState(PayloadReader& in) {
  StateMessage m;
  GameState& s = m.state;
  const bool ok = in.Fields(state::kEnd, [&](uint64_t key) {
    switch (key) {
      case state::kCardOrder: return in.Ints(s.cardOrder, 0, kCardCount - 1);
      case state::kPileStart: return in.Ints(s.pileStart, 0, kCardCount);
      case state::kWantsSpit: return in.Bools(s.wantsSpit);
      case state::kSelectedRow: return in.Ints(s.selectedRow, -1, kRowCount - 1);
      case state::kCursorPile: return in.Ints(s.cursorPile, -1, kPlayPile2);
      case state::kGameInProgress: return in.Bool(s.gameInProgress);
      case state::kPaused: return in.Bool(s.paused);
      case state::kPlayEnabled: return in.Bool(s.playEnabled);
      case state::kRoundCount: return in.Int(s.roundCount, 0, std::numeric_limits<int16_t>::max());
      case state::kRoundStarted: return in.Bool(s.roundStarted);
      case state::kSpitCountdown: return in.Int(s.spitCountdown, 0, 3);
      case state::kRoundWinner: return in.Int(s.roundWinner, 0, 2);
      case state::kLastRoundWinner: return in.Int(s.lastRoundWinner, 0, 2);
      case state::kControlMode: return in.Int(s.controlMode, 0, kTwoMice);
    }
    return false;
  });
  if (!ok || !HoldsWholeDeck(s)) return std::nullopt;
  return m;
}

std::optional<NetMessage> ReadRefusal(PayloadReader& in) {
  RefusalMessage m;
  RefusedMove& move = m.move;
  const bool ok = in.Fields(refusal::kEnd, [&](uint64_t key) {
    switch (key) {
      case refusal::kPlayer: return in.Int(move.player, 0, 1);
      case refusal::kReason: return in.Enum(move.reason, kRefusals);
      case refusal::kPlayPile: return in.Int(move.playPile, -1, kPlayPile2);
      case refusal::kCard: return in.Int(move.card, kNoCard, kCardCount - 1);
      case refusal::kOnto: return in.Int(move.onto, kNoCard, kCardCount - 1);
    }
    return false;
  });
  // No pile chosen, or one of the two play piles.
  if (!ok || (move.playPile != -1 && move.playPile < kPlayPile1)) return std::nullopt;
  return m;
}

std::optional<NetMessage> ReadNotice(PayloadReader& in) {
  NoticeMessage m;
  Message& message = m.message;
  const bool ok = in.Fields(notice::kEnd, [&](uint64_t key) {
    switch (key) {
      case notice::kText: return in.Text(message.text);
      case notice::kTitle: return in.Text(message.title);
      case notice::kIcon: return in.Enum(message.icon, kIcons);
      case notice::kButtons: return in.Enum(message.buttons, kButtons);
    }
    return false;
  });
  if (!ok) return std::nullopt;
  return m;
}

std::optional<NetMessage> ReadPause(PayloadReader& in) {
  if (!in.Fields(pause::kEnd, [](uint64_t) { return false; })) return std::nullopt;
  return PauseMessage{};
}

std::optional<NetMessage> ReadBye(PayloadReader& in) {
  Bye m;
  const bool ok = in.Fields(bye::kEnd, [&](uint64_t key) {
    return key == bye::kReason && in.Int(m.reason, static_cast<int>(ByeReason::Left),
                                         static_cast<int>(ByeReason::Oversized));
  });
  if (!ok) return std::nullopt;
  return m;
}

std::optional<Announcement> ReadAnnouncement(PayloadReader& in) {
  Announcement m;
  const bool ok = in.Fields(announcement::kEnd, [&](uint64_t key) {
    switch (key) {
      case announcement::kProgram: return in.Text(m.program);
      case announcement::kProtocol: return in.Int(m.protocol, 0, std::numeric_limits<int>::max());
      case announcement::kName: return in.Text(m.name);
      case announcement::kPort: return in.Int(m.port, 1, std::numeric_limits<uint16_t>::max());
    }
    return false;
  });
  if (!ok) return std::nullopt;
  return m;
}

uint32_t ReadLength(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
         static_cast<uint32_t>(bytes[2]) << 8 | static_cast<uint32_t>(bytes[3]);
}

constexpr size_t kLengthBytes = 4;

}  // namespace

std::vector<uint8_t> EncodeFrame(const NetMessage& message) {
  const QByteArray payload = std::visit([](const auto& m) { return Encode(m); }, message);
  const auto size = static_cast<uint32_t>(payload.size());
  std::vector<uint8_t> frame(kLengthBytes + static_cast<size_t>(payload.size()));
  for (size_t i = 0; i < kLengthBytes; ++i)
    frame[i] = static_cast<uint8_t>(size >> (8 * (kLengthBytes - 1 - i)));
  std::copy(payload.begin(), payload.end(), frame.begin() + kLengthBytes);
  return frame;
}

std::optional<NetMessage> DecodePayload(const uint8_t* data, size_t size) {
  PayloadReader in(data, size);
  MessageType type{};
  if (!in.OpenMap(type)) return std::nullopt;
  std::optional<NetMessage> message;
  switch (type) {
    case MessageType::Hello: message = ReadHello(in); break;
    case MessageType::Welcome: message = ReadWelcome(in); break;
    case MessageType::JoinRefused: message = ReadJoinRefused(in); break;
    case MessageType::Action: message = ReadAction(in); break;
    case MessageType::State: message = ReadState(in); break;
    case MessageType::Refusal: message = ReadRefusal(in); break;
    case MessageType::Notice: message = ReadNotice(in); break;
    case MessageType::Pause: message = ReadPause(in); break;
    case MessageType::Bye: message = ReadBye(in); break;
    case MessageType::Announcement: break;  // a datagram's, never a connection's
  }
  if (!message || !in.AtEnd()) return std::nullopt;
  return message;
}

std::vector<uint8_t> EncodeAnnouncement(const Announcement& m) {
  PayloadWriter out(MessageType::Announcement, announcement::kEnd);
  out.Text(announcement::kProgram, m.program);
  out.Int(announcement::kProtocol, m.protocol);
  out.Text(announcement::kName, m.name);
  out.Int(announcement::kPort, m.port);
  const QByteArray payload = out.Finish();
  return {payload.begin(), payload.end()};
}

std::optional<Announcement> DecodeAnnouncement(const uint8_t* data, size_t size) {
  if (size > kMaxDatagramBytes) return std::nullopt;
  PayloadReader in(data, size);
  MessageType type{};
  if (!in.OpenMap(type) || type != MessageType::Announcement) return std::nullopt;
  std::optional<Announcement> announcement = ReadAnnouncement(in);
  if (!announcement || !in.AtEnd()) return std::nullopt;
  return announcement;
}

void FrameReader::Append(const uint8_t* data, size_t size) {
  if (broken_) return;  // nothing more will be read
  // The bytes already handed out go once they are the larger part, so each
  // byte is moved a bounded number of times however the frames arrive.
  if (start_ > 0 && start_ >= buffer_.size() - start_) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  buffer_.insert(buffer_.end(), data, data + size);
}

ReadStatus FrameReader::Next(NetMessage& message) {
  if (broken_) return *broken_;
  const size_t available = buffer_.size() - start_;
  if (available < kLengthBytes) return ReadStatus::NeedMore;
  // An oversized length is known before its body arrives.
  const uint32_t length = ReadLength(buffer_.data() + start_);
  if (length <= kMaxFrameBytes) {
    if (available - kLengthBytes < length) return ReadStatus::NeedMore;
    std::optional<NetMessage> decoded =
        DecodePayload(buffer_.data() + start_ + kLengthBytes, length);
    if (decoded) {
      start_ += kLengthBytes + length;
      message = std::move(*decoded);
      return ReadStatus::Message;
    }
  }
  broken_ = length > kMaxFrameBytes ? ReadStatus::Oversized : ReadStatus::Malformed;
  buffer_ = {};  // nothing after a broken frame can be read
  start_ = 0;
  return *broken_;
}

}  // namespace tavik::net
