// The network messages as another machine might send them. The bytes are a
// stream of frames, read once in one piece and once byte by byte: both
// readings hand out the same messages and end the same way. The bytes after
// the first four (a frame's length) are also read as one payload, and all of
// them as a host's announcement datagram. Every message and announcement
// read is written again and reads back the same. The same frames sealed
// under a key read as they did in the clear; the bytes themselves, read
// under a key, never open.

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

constexpr size_t kLengthBytes = 4;

uint32_t LengthAt(const uint8_t* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 |
         uint32_t{bytes[3]};
}

// The bytes' whole frames, each body sealed as a sender would: as many as
// still fit a frame once sealed. How far the bytes went is `used`.
std::vector<uint8_t> SealedFrames(const uint8_t* data, size_t size, size_t& used) {
  tavik::net::FrameCipher sealing(tavik::net::FrameCipher::Key{7});
  std::vector<uint8_t> sealed;
  used = 0;
  while (size - used >= kLengthBytes) {
    const uint32_t length = LengthAt(data + used);
    if (length > tavik::net::kMaxFrameBytes - tavik::net::FrameCipher::kTagBytes ||
        size - used - kLengthBytes < length)
      break;
    const std::vector<uint8_t> box = sealing.Seal(data + used + kLengthBytes, length);
    const auto boxLength = static_cast<uint32_t>(box.size());
    for (size_t i = 0; i < kLengthBytes; ++i)
      sealed.push_back(static_cast<uint8_t>(boxLength >> (8 * (kLengthBytes - 1 - i))));
    sealed.insert(sealed.end(), box.begin(), box.end());
    used += kLengthBytes + length;
  }
  return sealed;
}

void CheckSealedReadsAsClear(const uint8_t* data, size_t size) {
  size_t used = 0;
  const std::vector<uint8_t> sealed = SealedFrames(data, size, used);
  Reading clear;
  FrameReader clearReader;
  clearReader.Append(data, used);
  Drain(clearReader, clear);
  Reading opened;
  FrameReader sealedReader;
  sealedReader.OpenWith(tavik::net::FrameCipher::Key{7});
  sealedReader.Append(sealed.data(), sealed.size());
  Drain(sealedReader, opened);
  FUZZ_CHECK(opened.messages == clear.messages);
  FUZZ_CHECK(opened.end == clear.end);

  Reading unopened;
  FrameReader keyed;
  keyed.OpenWith(tavik::net::FrameCipher::Key{8});
  keyed.Append(data, size);
  Drain(keyed, unopened);
  FUZZ_CHECK(unopened.messages.empty());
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

  CheckSealedReadsAsClear(data, size);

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
