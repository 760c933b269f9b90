#pragma once
// Each message is described once, as a table of its fields: a field's key,
// the member that holds its value, and the kind of value it is on the wire.
// The writer and the strict reader both go by that one description, so what
// the program sends is exactly what it takes.

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>

#include "net/payload_reader.h"
#include "net/payload_writer.h"
#include "net/protocol.h"

namespace tavik::net {

// Key 0 of every map, written first: the message's type.
constexpr uint64_t kTypeKey = 0;

// The kinds of value. Each writes a member's value and reads it back,
// refusing whatever it would never write.

// An integer, or an enum by its number, from lowest to highest.
struct Number {
  template <typename Low, typename High>
  constexpr Number(Low low, High high)
      : lowest(static_cast<int64_t>(low)), highest(static_cast<int64_t>(high)) {}
  template <typename T>
  void Write(PayloadWriter& out, T value) const {
    out.Int(static_cast<int64_t>(value));
  }
  template <typename T>
  bool Read(PayloadReader& in, T& value) const {
    int64_t number = 0;
    if (!in.Int(number, lowest, highest)) return false;
    value = static_cast<T>(number);
    return true;
  }
  int64_t lowest;
  int64_t highest;
};

// An enum of the engine by its place in a table, so that the engine may
// reorder its enums freely. New values go at the table's end.
template <typename E, size_t N>
struct OneOf {
  constexpr explicit OneOf(const std::array<E, N>& table) : values(table) {}
  void Write(PayloadWriter& out, E value) const {
    // A value missing from the table goes as N, which the reader refuses.
    out.Int(std::find(values.begin(), values.end(), value) - values.begin());
  }
  bool Read(PayloadReader& in, E& value) const {
    int64_t place = 0;
    if (!in.Int(place, 0, static_cast<int64_t>(N) - 1)) return false;
    value = values[static_cast<size_t>(place)];
    return true;
  }
  std::array<E, N> values;
};

struct Bool {
  void Write(PayloadWriter& out, bool value) const { out.Bool(value); }
  bool Read(PayloadReader& in, bool& value) const { return in.Bool(value); }
};

struct Text {
  void Write(PayloadWriter& out, const std::string& value) const { out.Text(value); }
  bool Read(PayloadReader& in, std::string& value) const { return in.Text(value); }
};

// A byte string of the member's fixed size.
struct Bytes {
  template <size_t N>
  void Write(PayloadWriter& out, const std::array<uint8_t, N>& value) const {
    out.ByteString(value.data(), N);
  }
  template <size_t N>
  bool Read(PayloadReader& in, std::array<uint8_t, N>& value) const {
    return in.ByteString(value.data(), N);
  }
};

// An array of exactly as many values as the member holds, all of one kind.
template <typename Kind>
struct Each {
  constexpr explicit Each(Kind eachKind) : kind(eachKind) {}
  template <typename T, size_t N>
  void Write(PayloadWriter& out, const std::array<T, N>& values) const {
    out.StartArray(N);
    for (const T& value : values) kind.Write(out, value);
    out.EndArray();
  }
  template <typename T, size_t N>
  bool Read(PayloadReader& in, std::array<T, N>& values) const {
    if (!in.EnterArray()) return false;
    for (T& value : values)
      if (!in.HasNext() || !kind.Read(in, value)) return false;
    return in.Leave();
  }
  Kind kind;
};

// One entry of a message's map: the key, the member of S holding the value,
// and the value's kind.
template <typename S, typename T, typename Kind>
struct Field {
  constexpr Field(uint64_t number, T S::*of, Kind as) : key(number), member(of), kind(as) {}
  void Write(PayloadWriter& out, const S& holder) const {
    out.Key(key);
    kind.Write(out, holder.*member);
  }
  bool Read(PayloadReader& in, S& holder) const { return kind.Read(in, holder.*member); }
  uint64_t key;
  T S::*member;
  Kind kind;
};

// Where a message's fields are members: of the message itself, or of the one
// struct of the engine it carries.
template <typename M>
struct Whole {
  using Message = M;
  using Body = M;
  static constexpr auto& Of(auto& message) { return message; }
};
template <typename M, typename B>
struct Carried {
  using Message = M;
  using Body = B;
  constexpr auto& Of(auto& message) const { return message.*member; }
  B M::*member;
};

// A message: its type and its fields, in key order.
template <typename Part, typename... F>
class MessageFields {
 public:
  using Message = typename Part::Message;
  using Body = typename Part::Body;
  static_assert(sizeof...(F) < 64, "the fields read fit one word");

  constexpr MessageFields(MessageType type, Part part, F... fields)
      : type_(type), part_(part), fields_(fields...) {}

  // The same message, whose fields read must also pass `check`: what no
  // field's kind can tell alone, such as a range that depends on another field.
  constexpr MessageFields Checked(bool (*check)(const Body&)) const {
    MessageFields checked = *this;
    checked.check_ = check;
    return checked;
  }

  MessageType Type() const { return type_; }

  QByteArray Write(const Message& message) const {
    PayloadWriter out;
    out.StartMap(1 + sizeof...(F));
    out.Key(kTypeKey);
    out.Int(static_cast<int64_t>(type_));
    const Body& body = part_.Of(message);
    std::apply([&](const F&... field) { (field.Write(out, body), ...); }, fields_);
    out.EndMap();
    return out.Bytes();
  }

  // The rest of the map once its type is read: every field once, in any
  // order. A key no field has is a later version's field: its value is
  // skipped, but the key too may come only once.
  std::optional<Message> Read(PayloadReader& in) const {
    Message message{};
    Body& body = part_.Of(message);
    uint64_t fieldsRead = 0;  // a bit for each field
    std::set<uint64_t> skipped;
    while (in.HasNext()) {
      uint64_t key = 0;
      if (!in.Key(key) || key == kTypeKey) return std::nullopt;
      const size_t place = PlaceOf(key);
      if (place == sizeof...(F)) {
        if (!skipped.insert(key).second || !in.Skip()) return std::nullopt;
        continue;
      }
      const uint64_t bit = uint64_t{1} << place;
      if ((fieldsRead & bit) != 0 || !ReadField(place, in, body)) return std::nullopt;
      fieldsRead |= bit;
    }
    constexpr uint64_t kEveryField = (uint64_t{1} << sizeof...(F)) - 1;
    if (fieldsRead != kEveryField || !in.Leave()) return std::nullopt;
    if (check_ != nullptr && !check_(body)) return std::nullopt;
    return message;
  }

 private:
  // The field's place in the table; past the end when no field has the key.
  size_t PlaceOf(uint64_t key) const {
    using Keys = std::array<uint64_t, sizeof...(F)>;
    const Keys keys = std::apply([](const F&... field) { return Keys{field.key...}; }, fields_);
    return static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
  }

  bool ReadField(size_t place, PayloadReader& in, Body& body) const {
    return std::apply(
        [&](const F&... field) {
          size_t at = 0;
          return ((at++ == place && field.Read(in, body)) || ...);
        },
        fields_);
  }

  MessageType type_;
  Part part_;
  std::tuple<F...> fields_;
  bool (*check_)(const Body&) = nullptr;
};

// A message whose fields are its own members.
template <typename M, typename... F>
constexpr auto Describe(MessageType type, F... fields) {
  return MessageFields<Whole<M>, F...>(type, Whole<M>{}, fields...);
}

// A message that carries one struct of the engine, whose members are the
// fields.
template <typename M, typename B, typename... F>
constexpr auto Describe(MessageType type, B M::*carried, F... fields) {
  return MessageFields<Carried<M, B>, F...>(type, Carried<M, B>{carried}, fields...);
}

// The payload of whichever of these messages the variant holds.
template <typename Variant, typename... Messages>
QByteArray WritePayload(const Variant& message, const std::tuple<Messages...>& descriptions) {
  QByteArray payload;
  const auto writeIfHeld = [&](const auto& description) {
    using M = typename std::remove_cvref_t<decltype(description)>::Message;
    if (const M* held = std::get_if<M>(&message)) payload = description.Write(*held);
  };
  std::apply([&](const Messages&... description) { (writeIfHeld(description), ...); },
             descriptions);
  return payload;
}

// A payload read as whichever of these messages its type names, with
// nothing after its map; nullopt when it is malformed.
template <typename Result, typename... Messages>
std::optional<Result> ReadPayload(const uint8_t* data, size_t size,
                                  const std::tuple<Messages...>& descriptions) {
  PayloadReader in(data, size);
  uint64_t key = 0;
  int64_t type = 0;
  if (!in.EnterMap() || !in.Key(key) || key != kTypeKey ||
      !in.Int(type, 0, std::numeric_limits<int64_t>::max()))
    return std::nullopt;
  std::optional<Result> message;
  const auto readIfNamed = [&](const auto& description) {
    if (static_cast<int64_t>(description.Type()) == type) message = description.Read(in);
  };
  std::apply([&](const Messages&... description) { (readIfNamed(description), ...); },
             descriptions);
  if (!message || !in.AtEnd()) return std::nullopt;
  return message;
}

}  // namespace tavik::net
