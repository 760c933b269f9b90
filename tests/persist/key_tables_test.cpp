#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "persist/key_tables.h"
#include "persist/settings_io.h"

namespace tavik {
namespace {

TEST(KeyTables, KeyCodeTableHoldsNinetySixDistinctCodesInDialogOrder) {
  EXPECT_EQ(std::set<int>(KeyCodeTable.begin(), KeyCodeTable.end()).size(), 96u);
  const struct {
    int index, code;
  } landmarks[] = {
      {0, 37},   {3, 40},   {4, 32},   {5, 13},   {11, 144}, {21, 34},  {22, 112},
      {33, 123}, {34, 192}, {37, 220}, {44, 191}, {45, 111}, {49, 110}, {50, 96},
      {59, 105}, {60, 48},  {69, 57},  {70, 65},  {95, 90},
  };
  for (const auto& l : landmarks) EXPECT_EQ(KeyCodeTable[l.index], l.code) << l.index;
}

TEST(KeyTables, EveryDefaultKeyIsAssignable) {
  for (const auto& player : DefaultKeyBindings)
    for (uint8_t code : player)
      EXPECT_NE(std::find(KeyCodeTable.begin(), KeyCodeTable.end(), code), KeyCodeTable.end())
          << int(code);
  EXPECT_EQ(DefaultKeyBindings[0][kSelect], 101);
  EXPECT_EQ(DefaultKeyBindings[1][kRow4], 186);
  EXPECT_EQ(DefaultKeyBindings[1][kPlay2], 188);
}

TEST(KeyTables, ActionNamesAreTheStoredValueNames) {
  const std::array<std::string, kKeyActionCount> expected = {
      "Left", "Right", "Up",   "Down", "Select", "Draw", "Row1",
      "Row2", "Row3",  "Row4", "Row5", "Play1",  "Play2"};
  for (int a = 0; a < kKeyActionCount; ++a) EXPECT_EQ(KeyActionNames[a], expected[a]);
}

TEST(EnsureAssignableKey, KeepsTableCodesAndReplacesEveryOther) {
  for (int code = -1; code <= 300; ++code) {
    const bool inTable =
        std::find(KeyCodeTable.begin(), KeyCodeTable.end(), code) != KeyCodeTable.end();
    EXPECT_EQ(EnsureAssignableKey(code, 200), inTable ? code : 200) << code;
  }
  EXPECT_EQ(EnsureAssignableKey(12, 101), 101);      // keypad 5 without Num Lock
  EXPECT_EQ(EnsureAssignableKey(256 + 65, 37), 37);  // not the A key after truncation
}

}  // namespace
}  // namespace tavik
