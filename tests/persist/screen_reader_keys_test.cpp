// The keys that leave a screen reader's keys alone, held against the keys
// Orca keeps for itself in its desktop and its laptop layout
// (tests/e2e/orca_keys.txt, made from Orca's own key maps).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "persist/key_tables.h"

namespace tavik::testing {
namespace {

// The exit status of orca_keys.py's check: 0 when Orca keeps none of the
// keys in `layout`, 1 when it keeps one.
int OrcaKeeps(const char* layout, const std::array<uint8_t, kKeyActionCount>& keys) {
  std::string command = std::string("python3 ") + TAVIK_ORCA_KEYS + " check " + layout;
  for (const uint8_t key : keys) command += " vk:" + std::to_string(key);
  command += " >/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ScreenReaderKeys, OrcaKeepsNoneOfThemInEitherLayout) {
  for (const char* layout : {"desktop", "laptop"}) {
    SCOPED_TRACE(layout);
    for (const auto& player : ScreenReaderKeyBindings) EXPECT_EQ(OrcaKeeps(layout, player), 0);
  }
  // The check bites: the default keypad keys are Orca's in its desktop layout.
  EXPECT_EQ(OrcaKeeps("desktop", DefaultKeyBindings[0]), 1);
  EXPECT_EQ(OrcaKeeps("laptop", DefaultKeyBindings[0]), 0);
}

}  // namespace
}  // namespace tavik::testing
