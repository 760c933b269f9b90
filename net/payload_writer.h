#pragma once
// A message's payload as the program writes it: CBOR whose every item takes
// its shortest form and whose every map and array gives its size first.

#include <QByteArray>
#include <QCborStreamWriter>

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavik::net {

class PayloadWriter {
 public:
  PayloadWriter() : writer_(&bytes_) {}
  PayloadWriter(const PayloadWriter&) = delete;
  PayloadWriter& operator=(const PayloadWriter&) = delete;

  void StartMap(size_t entries) { writer_.startMap(static_cast<quint64>(entries)); }
  void EndMap();
  void StartArray(size_t items) { writer_.startArray(static_cast<quint64>(items)); }
  void EndArray();

  void Key(uint64_t key) { writer_.append(static_cast<quint64>(key)); }
  void Int(int64_t value) { writer_.append(static_cast<qint64>(value)); }
  void Bool(bool value) { writer_.append(value); }
  // A text longer than kMaxTextBytes is cut where a character starts, so
  // that a long name still reaches the other side.
  void Text(const std::string& value);
  void ByteString(const uint8_t* data, size_t size) {
    writer_.appendByteString(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  }

  const QByteArray& Bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
  QCborStreamWriter writer_;
};

}  // namespace tavik::net
