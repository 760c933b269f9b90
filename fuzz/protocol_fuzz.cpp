// The network messages as another machine might send them. The bytes are a
// stream of frames, read once in one piece and once byte by byte: both
// readings hand out the same messages and end the same way. The bytes after
// the first four (a frame's length) are also read as one payload, and all of
// them as a host's announcement datagram. Every message and announcement
// read is written again and reads back the same.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "net/protocol.h"

namespace {

using tavik::net::FrameReader;
using tavik::net::NetMessage;
using tavik::net::ReadStatus;

void CheckWrittenAgain(const NetMessage& message) {
  const std::vector<uint8_t> frame = tavik::net::EncodeFrame(message);
  FUZZ_CHECK(frame.size() >= 4 && frame.size() - 4 <= tavik::net::kMaxFrameBytes);
  const std::optional<NetMessage> again =
      tavik::net::DecodePayload(frame.data() + 4, frame.size() - 4);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(*again == message);
}

struct Reading {
  std::vector<NetMessage> messages;
  ReadStatus end = ReadStatus::NeedMore;
};

// Hands out every message the reader has, up to its first other answer.
void Drain(FrameReader& reader, Reading& reading) {
  NetMessage message;
  while ((reading.end = reader.Next(message)) == ReadStatus::Message)
    reading.messages.push_back(message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reading whole;
  FrameReader reader;
  reader.Append(data, size);
  Drain(reader, whole);
  FUZZ_CHECK(whole.end != ReadStatus::Message);
  for (const NetMessage& message : whole.messages) CheckWrittenAgain(message);

  Reading byByte;
  FrameReader slowReader;
  for (size_t i = 0; i < size; ++i) {
    slowReader.Append(data + i, 1);
    Drain(slowReader, byByte);
  }
  FUZZ_CHECK(byByte.end == whole.end);
  FUZZ_CHECK(byByte.messages == whole.messages);

  if (size >= 4)
    if (const std::optional<NetMessage> message = tavik::net::DecodePayload(data + 4, size - 4))
      CheckWrittenAgain(*message);

  if (const auto announcement = tavik::net::DecodeAnnouncement(data, size)) {
    const std::vector<uint8_t> datagram = tavik::net::EncodeAnnouncement(*announcement);
    FUZZ_CHECK(datagram.size() <= tavik::net::kMaxDatagramBytes);
    FUZZ_CHECK(tavik::net::DecodeAnnouncement(datagram.data(), datagram.size()) == announcement);
  }
  return 0;
}
