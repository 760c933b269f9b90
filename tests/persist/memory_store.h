#pragma once
// A settings store held in memory that remembers every call made to it.

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "persist/settings_store.h"

namespace tavik {

class MemoryStore : public SettingsStore {
 public:
  using Key = std::pair<std::string, std::string>;  // section, name

  std::string Read(const std::string& section, const std::string& name,
                   const std::string& defaultText) override {
    reads.emplace_back(section, name, defaultText);
    const auto found = values.find({section, name});
    return found == values.end() ? defaultText : found->second;
  }
  void Write(const std::string& section, const std::string& name,
             const std::string& text) override {
    writes.emplace_back(section, name, text);
    values[{section, name}] = text;
  }
  void DeleteSection(const std::string& section) override {
    deletedSections.push_back(section);
    std::erase_if(values, [&](const auto& entry) { return entry.first.first == section; });
  }

  std::map<Key, std::string> values;
  std::vector<std::tuple<std::string, std::string, std::string>> reads;
  std::vector<std::tuple<std::string, std::string, std::string>> writes;
  std::vector<std::string> deletedSections;
};

}  // namespace tavik
