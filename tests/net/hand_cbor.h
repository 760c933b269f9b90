#pragma once
// CBOR written out by hand, item by item, for payloads the program's own
// writer would never make: each byte is there because a test put it there.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace tavik::net::testing {

using Bytes = std::vector<uint8_t>;

// An item's head: its major type and its argument, in the shortest form.
inline Bytes Head(int major, uint64_t argument) {
  const auto type = static_cast<uint8_t>(major << 5);
  if (argument < 24) return {static_cast<uint8_t>(type | argument)};
  int size = 8;
  uint8_t info = 27;
  if (argument <= 0xFF) {
    size = 1;
    info = 24;
  } else if (argument <= 0xFFFF) {
    size = 2;
    info = 25;
  } else if (argument <= 0xFFFFFFFF) {
    size = 4;
    info = 26;
  }
  Bytes head{static_cast<uint8_t>(type | info)};
  for (int i = size - 1; i >= 0; --i) head.push_back(static_cast<uint8_t>(argument >> (8 * i)));
  return head;
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

inline Bytes Int(int64_t value) {
  return value >= 0 ? Head(0, static_cast<uint64_t>(value))
                    : Head(1, static_cast<uint64_t>(-1 - value));
}

inline Bytes Bool(bool value) { return {static_cast<uint8_t>(value ? 0xF5 : 0xF4)}; }

// A text string holding exactly these bytes, valid UTF-8 or not.
inline Bytes Text(std::string_view bytes) {
  Bytes item = Head(3, bytes.size());
  item.insert(item.end(), bytes.begin(), bytes.end());
  return item;
}

// A byte string of `size` bytes, each `fill`.
inline Bytes ByteString(size_t size, uint8_t fill) {
  Bytes item = Head(2, size);
  item.insert(item.end(), size, fill);
  return item;
}

inline Bytes Array(const std::vector<Bytes>& items) {
  Bytes array = Head(4, items.size());
  for (const Bytes& item : items) array.insert(array.end(), item.begin(), item.end());
  return array;
}

template <typename T, size_t N>
Bytes IntArray(const std::array<T, N>& values) {
  std::vector<Bytes> items;
  for (T value : values) items.push_back(Int(value));
  return Array(items);
}

using Entries = std::vector<std::pair<uint64_t, Bytes>>;

// A map with integer keys, in the order given.
inline Bytes Map(const Entries& entries) {
  Bytes map = Head(5, entries.size());
  for (const auto& [key, value] : entries) {
    const Bytes k = Head(0, key);
    map.insert(map.end(), k.begin(), k.end());
    map.insert(map.end(), value.begin(), value.end());
  }
  return map;
}

// The entries with one key's value replaced, or the key added at the end.
inline Entries With(Entries entries, uint64_t key, Bytes value) {
  for (auto& entry : entries)
    if (entry.first == key) {
      entry.second = std::move(value);
      return entries;
    }
  entries.emplace_back(key, std::move(value));
  return entries;
}

inline Entries Without(Entries entries, uint64_t key) {
  std::erase_if(entries, [key](const auto& entry) { return entry.first == key; });
  return entries;
}

}  // namespace tavik::net::testing
