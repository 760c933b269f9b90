#include "net/payload_writer.h"

#include <cassert>
#include <string_view>

#include "net/protocol.h"

namespace tavik::net {

void PayloadWriter::EndMap() {
  [[maybe_unused]] const bool whole = writer_.endMap();
  assert(whole);  // as many entries as the map was started with
}

void PayloadWriter::EndArray() {
  [[maybe_unused]] const bool whole = writer_.endArray();
  assert(whole);
}

void PayloadWriter::Text(const std::string& value) {
  std::string_view text = value;
  if (text.size() > kMaxTextBytes) {
    size_t end = kMaxTextBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text = text.substr(0, end);
  }
  writer_.appendTextString(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tavik::net
