#pragma once
// The names the keys dialog shows for the assignable keys: KeyNames[k] is
// the name of KeyCodeTable[k]. Punctuation keys are named by the two
// characters of a US keyboard, as the key is named by its place.

#include <array>

namespace tavik {

extern const std::array<const char*, 96> KeyNames;

}  // namespace tavik
