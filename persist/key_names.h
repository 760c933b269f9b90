#pragma once
// The names the keys dialog shows for the assignable keys: KeyNames[k] is
// the name of KeyCodeTable[k]. Punctuation keys are named by the two
// characters of a US keyboard, as the key is named by its place. The names
// are the English source texts of their translations: ShownKeyName gives a
// name as a person reads it.

#include <QString>
#include <array>
#include <cstddef>

namespace tavik {

extern const std::array<const char*, 96> KeyNames;

// KeyNames[k] in the language the program speaks.
QString ShownKeyName(size_t k);

}  // namespace tavik
