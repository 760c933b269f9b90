#include "net/protocol.h"

#include "engine/settings.h"
#include "net/message_fields.h"

#include <QByteArray>

#include <algorithm>
#include <limits>
#include <tuple>

namespace tavik::net {
namespace {

// The engine's enums on the wire: the place in each table is the number sent.
constexpr std::array kActionKinds{ActionKind::SelectRow, ActionKind::PlayOnPile,
                                  ActionKind::DrawOrSpit, ActionKind::PickPlayPile,
                                  ActionKind::MoveCursor};
constexpr std::array kRefusals{Refusal::AskedForSpit,   Refusal::NothingSelected,
                               Refusal::EmptyPlayPile,  Refusal::NotNeighbours,
                               Refusal::OthersDrawPile, Refusal::Beaten};
constexpr std::array kIcons{MessageIcon::Critical, MessageIcon::Question, MessageIcon::Exclamation,
                            MessageIcon::Information};
constexpr std::array kButtons{MessageButtons::Ok, MessageButtons::YesNo,
                              MessageButtons::YesNoCancel, MessageButtons::OkCancel};

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr Number kAnyProtocol(0, kIntMax);

// The targets each kind of action can name; the game checks the rest.
bool TargetFitsKind(const PlayerAction& a) {
  switch (a.kind) {
    case ActionKind::SelectRow: return a.target >= 0 && a.target < kRowCount;
    case ActionKind::PlayOnPile: return a.target == 0 || a.target == 1;
    case ActionKind::DrawOrSpit: return a.target == 0;
    case ActionKind::PickPlayPile: return a.target == 0 || a.target == 1;
    case ActionKind::MoveCursor: return a.target >= 0 && a.target <= kPlayPile2;
  }
  return false;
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

// No pile chosen, or one of the two play piles.
bool ChoseNoneOrAPlayPile(const RefusedMove& move) {
  return move.playPile == -1 || move.playPile >= kPlayPile1;
}

// Every message of a connection. A key keeps its number for good: a new
// field takes a new number after the last.
// clang-format off
constexpr std::tuple kMessages{
    // Keys 3 to 6 were the code, the name, the control and the resume key
    // of versions that sent them in the clear. A copy of such a version
    // cannot read this Hello and closes at once, which tells the guest that
    // the versions differ.
    Describe<Hello>(MessageType::Hello,
        Field(1, &Hello::program, Text()),
        Field(2, &Hello::protocol, kAnyProtocol),
        Field(7, &Hello::share, Bytes()),
        Field(8, &Hello::returning, Bool())),
    Describe<Welcome>(MessageType::Welcome,
        Field(1, &Welcome::program, Text()),
        Field(2, &Welcome::protocol, kAnyProtocol),
        Field(3, &Welcome::seat, Number(0, 1)),
        Field(4, &Welcome::name, Text()),
        Field(5, &Welcome::resume, Text())),
    Describe<JoinRefused>(MessageType::JoinRefused,
        Field(1, &JoinRefused::reason, Number(JoinRefusal::WrongCode, JoinRefusal::GameTaken)),
        Field(2, &JoinRefused::program, Text()),
        Field(3, &JoinRefused::protocol, kAnyProtocol)),
    Describe(MessageType::Action, &ActionMessage::action,
        Field(1, &PlayerAction::seat, Number(0, 1)),
        Field(2, &PlayerAction::kind, OneOf(kActionKinds)),
        // Its range depends on the kind, which may come after it.
        Field(3, &PlayerAction::target, Number(kIntMin, kIntMax)))
        .Checked(TargetFitsKind),
    Describe(MessageType::State, &StateMessage::state,
        Field(1, &GameState::cardOrder, Each(Number(0, kCardCount - 1))),
        Field(2, &GameState::pileStart, Each(Number(0, kCardCount))),
        Field(3, &GameState::wantsSpit, Each(Bool())),
        Field(4, &GameState::selectedRow, Each(Number(-1, kRowCount - 1))),
        Field(5, &GameState::cursorPile, Each(Number(-1, kPlayPile2))),
        Field(6, &GameState::gameInProgress, Bool()),
        Field(7, &GameState::paused, Bool()),
        Field(8, &GameState::playEnabled, Bool()),
        Field(9, &GameState::roundCount, Number(0, std::numeric_limits<int16_t>::max())),
        Field(10, &GameState::roundStarted, Bool()),
        Field(11, &GameState::spitCountdown, Number(0, 3)),
        Field(12, &GameState::roundWinner, Number(0, 2)),
        Field(13, &GameState::lastRoundWinner, Number(0, 2)),
        Field(14, &GameState::controlMode, Number(0, kTwoMice)))
        .Checked(HoldsWholeDeck),
    Describe(MessageType::Refusal, &RefusalMessage::move,
        Field(1, &RefusedMove::player, Number(0, 1)),
        Field(2, &RefusedMove::reason, OneOf(kRefusals)),
        Field(3, &RefusedMove::playPile, Number(-1, kPlayPile2)),
        Field(4, &RefusedMove::card, Number(kNoCard, kCardCount - 1)),
        Field(5, &RefusedMove::onto, Number(kNoCard, kCardCount - 1)))
        .Checked(ChoseNoneOrAPlayPile),
    // The default answer stays with the host.
    Describe(MessageType::Notice, &NoticeMessage::message,
        Field(1, &Message::text, Text()),
        Field(2, &Message::title, Text()),
        Field(3, &Message::icon, OneOf(kIcons)),
        Field(4, &Message::buttons, OneOf(kButtons))),
    Describe<PauseMessage>(MessageType::Pause),
    Describe<Bye>(MessageType::Bye,
        Field(1, &Bye::reason, Number(ByeReason::Left, ByeReason::Unauthentic))),
    Describe<KeepAlive>(MessageType::KeepAlive),
    Describe<KeyShare>(MessageType::KeyShare,
        Field(1, &KeyShare::share, Bytes())),
    Describe<Join>(MessageType::Join,
        Field(1, &Join::name, Text()),
        Field(2, &Join::control, Number(PlayerControl::Mouse, PlayerControl::Keys))),
    Describe<Ping>(MessageType::Ping,
        Field(1, &Ping::stamp, Number(0, std::numeric_limits<int64_t>::max()))),
    Describe<Pong>(MessageType::Pong,
        Field(1, &Pong::stamp, Number(0, std::numeric_limits<int64_t>::max()))),
};

// A datagram's, never a connection's.
constexpr auto kAnnouncement = Describe<Announcement>(MessageType::Announcement,
    Field(1, &Announcement::program, Text()),
    Field(2, &Announcement::protocol, kAnyProtocol),
    Field(3, &Announcement::name, Text()),
    Field(4, &Announcement::port, Number(1, std::numeric_limits<uint16_t>::max())));
// clang-format on

static_assert(std::tuple_size_v<decltype(kMessages)> == std::variant_size_v<NetMessage>);

constexpr size_t kLengthBytes = 4;

uint32_t ReadLength(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
         static_cast<uint32_t>(bytes[2]) << 8 | static_cast<uint32_t>(bytes[3]);
}

}  // namespace

std::vector<uint8_t> EncodeFrame(const NetMessage& message, FrameCipher* sealing) {
  const QByteArray written = WritePayload(message, kMessages);
  const auto* bytes = reinterpret_cast<const uint8_t*>(written.constData());
  std::vector<uint8_t> payload(bytes, bytes + written.size());
  if (sealing != nullptr) payload = sealing->Seal(payload.data(), payload.size());
  const auto size = static_cast<uint32_t>(payload.size());
  std::vector<uint8_t> frame(kLengthBytes + payload.size());
  for (size_t i = 0; i < kLengthBytes; ++i)
    frame[i] = static_cast<uint8_t>(size >> (8 * (kLengthBytes - 1 - i)));
  std::copy(payload.begin(), payload.end(), frame.begin() + kLengthBytes);
  return frame;
}

std::optional<NetMessage> DecodePayload(const uint8_t* data, size_t size) {
  return ReadPayload<NetMessage>(data, size, kMessages);
}

std::vector<uint8_t> EncodeAnnouncement(const Announcement& announcement) {
  const QByteArray payload = kAnnouncement.Write(announcement);
  return {payload.begin(), payload.end()};
}

std::optional<Announcement> DecodeAnnouncement(const uint8_t* data, size_t size) {
  if (size > kMaxDatagramBytes) return std::nullopt;
  return ReadPayload<Announcement>(data, size, std::tuple{kAnnouncement});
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
  if (length > kMaxFrameBytes) return Broken(ReadStatus::Oversized);
  if (available - kLengthBytes < length) return ReadStatus::NeedMore;
  const uint8_t* body = buffer_.data() + start_ + kLengthBytes;
  std::optional<NetMessage> decoded;
  if (opening_) {
    const bool first = opening_->Count() == 0;
    const std::optional<std::vector<uint8_t>> opened = opening_->Open(body, length);
    if (!opened) {
      if (first) return ReadStatus::WrongKey;  // the frame stays
      return Broken(ReadStatus::Unauthentic);
    }
    decoded = DecodePayload(opened->data(), opened->size());
  } else {
    decoded = DecodePayload(body, length);
  }
  if (!decoded) return Broken(ReadStatus::Malformed);
  start_ += kLengthBytes + length;
  message = std::move(*decoded);
  return ReadStatus::Message;
}

ReadStatus FrameReader::Broken(ReadStatus status) {
  broken_ = status;
  buffer_ = {};  // nothing after a broken frame can be read
  start_ = 0;
  return status;
}

}  // namespace tavik::net
