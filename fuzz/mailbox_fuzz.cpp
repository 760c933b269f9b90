// What the servers of a game across the internet might send: any bytes,
// read as one of the rendezvous server's messages, and as the transit
// relay's answer. A message read holds what its type needs; a message's body
// is never longer than half its hex; the relay's "ok" is only ever "ok" and
// its line's end.

#include <cstddef>
#include <cstdint>
#include <optional>

#include <QByteArray>

#include "fuzz/fuzz_check.h"
#include "net/mailbox_messages.h"
#include "net/relay_handshake.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray frame(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  qsizetype used = 0;
  if (tavik::net::ReadRelayAnswer(frame, used) == tavik::net::RelayAnswer::Ok)
    FUZZ_CHECK(used == 3 && frame.startsWith("ok\n"));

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
