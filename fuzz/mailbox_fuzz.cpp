// What a rendezvous server might send: any bytes, read as one of its
// messages. A message read holds what its type needs; a message's body is
// never longer than half its hex.

#include <cstddef>
#include <cstdint>
#include <optional>

#include <QByteArray>

#include "fuzz/fuzz_check.h"
#include "net/mailbox_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray frame(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const std::optional<tavik::net::mailbox::ServerMessage> message =
      tavik::net::mailbox::ReadServerMessage(frame);
  if (!message) return 0;
  if (const auto* allocated = std::get_if<tavik::net::mailbox::Allocated>(&*message))
    FUZZ_CHECK(!allocated->nameplate.isEmpty());
  if (const auto* claimed = std::get_if<tavik::net::mailbox::Claimed>(&*message))
    FUZZ_CHECK(!claimed->mailbox.isEmpty());
  if (const auto* received = std::get_if<tavik::net::mailbox::Message>(&*message))
    FUZZ_CHECK(static_cast<size_t>(received->body.size()) * 2 <= size);
  return 0;
}
