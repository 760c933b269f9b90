// Reads a settings file the way the program does and says what in it is wrong:
// a stored value that does not convert or lies outside the range the program
// writes, a key bound to something that cannot be bound, or a saved-game slot
// that no longer reads back. The same key for two actions is no fault: the
// keys dialog stores it once the person confirms its warning.
//   settings_check FILE       exit 0: all is well; 1: each fault on a line of its own
#include <cstdio>
#include <optional>
#include <string>

#include "engine/saved_game.h"
#include "engine/settings.h"
#include "persist/hall_of_fame.h"
#include "persist/key_tables.h"
#include "persist/saved_game.h"
#include "persist/settings_io.h"
#include "persist/settings_store.h"
#include "persist/stored_text.h"

namespace tavik {
namespace {

// What no value of the program's ever holds: a value read back as this is missing.
const std::string kMissing = "\x01missing";

struct Range {
  double lowest;
  double highest;
};

enum class Kind { Whole, Fraction, Flag };

struct StoredRule {
  const char* section;
  const char* name;
  Kind kind;
  Range range;
};

constexpr double kInt32Low = -2147483648.0;
constexpr double kInt32High = 2147483647.0;

// Every value of the Settings, Window and View sections, with the range the
// program keeps it in.
const StoredRule kRules[] = {
    {"Settings", "Deck", Kind::Whole, {1, 12}},
    {"Settings", "Controls", Kind::Whole, {0, 6}},
    {"Settings", "Cursor1", Kind::Whole, {1, 6}},
    {"Settings", "Cursor2", Kind::Whole, {1, 6}},
    {"Settings", "SavePrompts", Kind::Flag, {}},
    {"Settings", "Speed", Kind::Whole, {0, 999}},
    {"Settings", "FaceDownGap", Kind::Fraction, {0, 1}},
    {"Settings", "FaceUpGap", Kind::Fraction, {0, 1}},
    {"Settings", "SpitDelay", Kind::Flag, {}},
    {"Settings", "ShuffleTimes", Kind::Whole, {0, 32767}},
    {"Window", "Maximized", Kind::Flag, {}},
    {"Window", "Left", Kind::Whole, {kInt32Low, kInt32High}},
    {"Window", "Top", Kind::Whole, {kInt32Low, kInt32High}},
    {"Window", "Width", Kind::Whole, {1, kInt32High}},
    {"Window", "Height", Kind::Whole, {1, kInt32High}},
    {"View", "StatusBar", Kind::Flag, {}},
    {"View", "ZoomCards", Kind::Flag, {}},
};

class Checker {
 public:
  explicit Checker(SettingsStore& store) : store_(store) {}

  void CheckValues() {
    for (const StoredRule& rule : kRules) CheckValue(rule);
  }

  void CheckKeys() {
    for (int player = 0; player < 2; ++player) {
      for (int action = 0; action < kKeyActionCount; ++action) {
        const std::string section = KeySectionNames[player];
        const std::string name = KeyActionNames[action];
        const std::string text = store_.Read(section, name, kMissing);
        if (text == kMissing) continue;
        const std::optional<int> code = WholeFromText<int>(text);
        if (!code || EnsureAssignableKey(*code, 0) == 0)
          Fault(section + "/" + name + " is not a key that can be bound: \"" + text + "\"");
      }
    }
  }

  void CheckHallOfFame() {
    for (int place = 1; place <= kFamePlaces; ++place) {
      const std::string name = store_.Read("HallOfFame", "Name" + std::to_string(place), kMissing);
      if (name == kMissing || name.empty()) continue;
      CheckValue({"HallOfFame", nullptr, Kind::Whole, {0, 999}}, "Speed" + std::to_string(place));
      CheckValue({"HallOfFame", nullptr, Kind::Whole, {1, 32767}},
                 "Rounds" + std::to_string(place));
    }
  }

  void CheckSavedGames() {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      const std::string section = SavedGameSection(slot);
      if (store_.Read(section, "Cards", kMissing) == kMissing &&
          store_.Read(section, "Round", kMissing) == kMissing)
        continue;
      SavedGameSlot read;
      const SlotCheck check = ReadSavedGame(store_, slot, read);
      if (check != SlotCheck::Valid)
        Fault(section + " does not read back (check " + std::to_string(static_cast<int>(check)) +
              " fails)");
    }
  }

  int Faults() const { return faults_; }

 private:
  void CheckValue(const StoredRule& rule, const std::string& nameOverride = {}) {
    const std::string name = rule.name != nullptr ? rule.name : nameOverride;
    const std::string text = store_.Read(rule.section, name, kMissing);
    if (text == kMissing) return;
    const std::string where = std::string(rule.section) + "/" + name + "=\"" + text + "\"";
    if (rule.kind == Kind::Flag) {
      if (text != "Yes" && text != "No") Fault(where + " is neither Yes nor No");
      return;
    }
    const std::optional<double> number = DecimalFromText(text);
    if (!number) {
      Fault(where + " is not a number");
    } else if (rule.kind == Kind::Whole &&
               *number != static_cast<double>(static_cast<long long>(*number))) {
      Fault(where + " is not a whole number");
    } else if (*number < rule.range.lowest || *number > rule.range.highest) {
      Fault(where + " is out of range");
    }
  }

  void Fault(const std::string& text) {
    std::printf("settings: %s\n", text.c_str());
    ++faults_;
  }

  SettingsStore& store_;
  int faults_ = 0;
};

}  // namespace
}  // namespace tavik

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: settings_check FILE\n");
    return 2;
  }
  const auto store = tavik::OpenSettingsFile(argv[1]);
  // Loading must never fail whatever the file holds: done first, as the program does.
  tavik::Settings settings;
  tavik::LoadSettings(*store, settings);
  (void)tavik::LoadWindowPreferences(*store);
  (void)tavik::LoadHallOfFame(*store);
  tavik::Checker checker(*store);
  checker.CheckValues();
  checker.CheckKeys();
  checker.CheckHallOfFame();
  checker.CheckSavedGames();
  return checker.Faults() == 0 ? 0 : 1;
}
