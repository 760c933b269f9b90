#pragma once
// A message's payload as another machine sent it, read strictly: each item
// is checked for its type and range as it comes. Every reading function
// returns false when the payload is malformed; the reader is then of no
// further use.

#include <QCborStreamReader>

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavik::net {

class PayloadReader {
 public:
  PayloadReader(const uint8_t* data, size_t size)
      : reader_(data, static_cast<qsizetype>(size)), size_(size) {}

  bool EnterMap() { return reader_.isMap() && reader_.enterContainer(); }
  bool EnterArray() { return reader_.isArray() && reader_.enterContainer(); }
  // Whether the map or array entered last holds another item.
  bool HasNext() { return reader_.hasNext(); }
  // The end of the map or array entered last: nothing more in it.
  bool Leave() { return !reader_.hasNext() && reader_.leaveContainer(); }

  // A map's key: an unsigned integer.
  bool Key(uint64_t& key);
  // Any value, up to a few containers deep.
  bool Skip() { return reader_.next(8); }

  bool Int(int64_t& out, int64_t lowest, int64_t highest);
  bool Bool(bool& out);
  // Valid UTF-8 of at most kMaxTextBytes, in one piece or in several.
  bool Text(std::string& out);
  // A byte string of exactly `size` bytes, in one piece or in several.
  bool ByteString(uint8_t* out, size_t size);

  // Nothing left after the map, nothing wrong inside it.
  bool AtEnd() {
    return reader_.lastError() == QCborError::NoError &&
           reader_.currentOffset() == static_cast<qint64>(size_);
  }

 private:
  QCborStreamReader reader_;
  size_t size_;
};

}  // namespace tavik::net
