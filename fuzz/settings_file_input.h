#pragma once
// What the settings files' fuzz targets share: the fuzzer's bytes become the
// text of a settings file of their own, opened the way the program opens its
// store.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/fuzz_check.h"
#include "persist/settings_store.h"

namespace tavik::fuzz {

class SettingsFileInput {
 public:
  SettingsFileInput(const uint8_t* data, size_t size);
  ~SettingsFileInput();
  SettingsFileInput(const SettingsFileInput&) = delete;
  SettingsFileInput& operator=(const SettingsFileInput&) = delete;

  SettingsStore& Store() { return *store_; }

 private:
  std::string path_;
  std::unique_ptr<SettingsStore> store_;
};

// A settings file with nothing in it yet, removed again with the object.
class ScratchSettingsFile {
 public:
  ScratchSettingsFile();
  ~ScratchSettingsFile();
  ScratchSettingsFile(const ScratchSettingsFile&) = delete;
  ScratchSettingsFile& operator=(const ScratchSettingsFile&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tavik::fuzz
