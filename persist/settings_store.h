#pragma once
// The per-user settings store: text values by section and name.

#include <memory>
#include <string>

namespace tavik {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or defaultText when the value does not exist.
  virtual std::string Read(const std::string& section, const std::string& name,
                           const std::string& defaultText) = 0;
  virtual void Write(const std::string& section, const std::string& name,
                     const std::string& text) = 0;
  virtual void DeleteSection(const std::string& section) = 0;
};

// The store of the user: QSettings("Tavik Software", "Spit") in its native format.
std::unique_ptr<SettingsStore> OpenUserSettingsStore();
// A store in one INI file of its own, for tests and tools.
std::unique_ptr<SettingsStore> OpenSettingsFile(const std::string& path);

}  // namespace tavik
