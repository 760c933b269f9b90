#pragma once
// The per-user settings store: text values by section and name.

#include <memory>
#include <string>
#include <vector>

namespace tavik {

struct StoredValue {
  std::string section;
  std::string name;
  std::string text;
};

// One change of the store. It reaches the disk whole or not at all: the
// removed sections go first, then the values are written in their order.
struct StoreChange {
  std::vector<std::string> removedSections;
  std::vector<StoredValue> values;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or defaultText when the value does not exist.
  virtual std::string Read(const std::string& section, const std::string& name,
                           const std::string& defaultText) = 0;
  // False when the change could not be stored (a full disk, a folder that
  // cannot be written, a file another program holds locked). The store then
  // reads exactly as it did before the call.
  [[nodiscard]] virtual bool Apply(const StoreChange& change) = 0;

  [[nodiscard]] bool Write(const std::string& section, const std::string& name,
                           const std::string& text) {
    return Apply({{}, {{section, name, text}}});
  }
  [[nodiscard]] bool DeleteSection(const std::string& section) { return Apply({{section}, {}}); }
};

// The store of the user: QSettings("Tavik Software", "Spit") in its native format.
std::unique_ptr<SettingsStore> OpenUserSettingsStore();
// A store in one INI file of its own, for tests and tools.
std::unique_ptr<SettingsStore> OpenSettingsFile(const std::string& path);

}  // namespace tavik
