#pragma once
// What the two copies of a game across the internet derive from the line key
// of their meeting in the mailbox (net/mailbox_meeting.h), each on its own:
// the relay token of each line, a fresh one whenever a lost line is made
// again, so that a token seen on the way is no use for the next; and the
// secret each line's join is proved with, the code of a join on one network.

#include <string>

#include "net/password_exchange.h"
#include "net/relay_handshake.h"

namespace tavik::net {

using LineKey = std::array<uint8_t, 32>;

// Line 0 is the join's; line n the nth made again after a loss.
RelayToken RelayTokenFor(const LineKey& key, int line);
// Sixty-four hex digits: nobody who was not at the meeting can guess it.
std::string LineSecret(const LineKey& key);

}  // namespace tavik::net
