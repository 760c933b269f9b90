#pragma once
// A settings store held in memory that remembers every call made to it and
// can be told to fail every change.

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
  bool Apply(const StoreChange& change) override {
    if (failWrites) return false;
    for (const std::string& section : change.removedSections) {
      deletedSections.push_back(section);
      std::erase_if(values, [&](const auto& entry) { return entry.first.first == section; });
    }
    for (const StoredValue& value : change.values) {
      writes.emplace_back(value.section, value.name, value.text);
      values[{value.section, value.name}] = value.text;
    }
    changes.push_back(change);
    return true;
  }

  // Every change fails from now on, as on a disk that cannot be written.
  bool failWrites = false;
  std::map<Key, std::string> values;
  std::vector<std::tuple<std::string, std::string, std::string>> reads;
  std::vector<std::tuple<std::string, std::string, std::string>> writes;
  std::vector<std::string> deletedSections;
  std::vector<StoreChange> changes;  // every change that was stored, whole
};

}  // namespace tavik
