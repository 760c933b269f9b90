#include "net/payload_reader.h"

#include <string_view>
#include <utility>

#include "net/protocol.h"

namespace tavik::net {
namespace {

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

}  // namespace

bool PayloadReader::Key(uint64_t& key) {
  if (!reader_.isUnsignedInteger()) return false;
  key = reader_.toUnsignedInteger();
  return reader_.next();
}

bool PayloadReader::Int(int64_t& out, int64_t lowest, int64_t highest) {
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
  out = value;
  return reader_.next();
}

bool PayloadReader::Bool(bool& out) {
  if (!reader_.isBool()) return false;
  out = reader_.toBool();
  return reader_.next();
}

bool PayloadReader::Text(std::string& out) {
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

bool PayloadReader::ByteString(uint8_t* out, size_t size) {
  if (!reader_.isByteArray()) return false;
  size_t filled = 0;
  for (;;) {
    const qsizetype chunkSize = reader_.currentStringChunkSize();
    if (chunkSize < 0 || filled + static_cast<size_t>(chunkSize) > size) return false;
    const auto chunk = reader_.readStringChunk(reinterpret_cast<char*>(out) + filled, chunkSize);
    if (chunk.status == QCborStreamReader::Error) return false;
    if (chunk.status == QCborStreamReader::EndOfString) break;
    if (chunk.data != chunkSize) return false;
    filled += static_cast<size_t>(chunkSize);
  }
  return filled == size;
}

}  // namespace tavik::net
