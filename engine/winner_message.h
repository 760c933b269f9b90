#pragma once
// The message that names the game's winner by his seat, and the same
// message as the other side of a network game reads it: there the table is
// turned round, so the seats change places and so do the names of the sides.

#include "engine/message.h"

namespace tavik {

Message WinnerMessage(int player, int rounds);

// A winner's message told to the other side of the table names the seat as
// that side sees it; any other message reads the same from both sides.
Message SeenFromTheOtherSide(const Message& message);

}  // namespace tavik
