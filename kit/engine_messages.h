#pragma once
// The game's own few messages (a game won, a game drawn, a loaded game's
// other controls) in the language the program speaks. The game has no
// translator and words them in English: each is known here by its English
// text, with the numbers and sides read back out of it. Any other message
// is as it was.

#include "engine/message.h"

namespace tavik {

Message InProgramLanguage(const Message& message);

}  // namespace tavik
