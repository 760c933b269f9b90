#include "fuzz/settings_file_input.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tavik::fuzz {
namespace {

// One folder per run. Every input gets a file name never used before: the
// settings reader keeps parsed files by name and would otherwise take a
// rewritten file for the one it already knows.
std::string NewFilePath() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path made =
        std::filesystem::temp_directory_path() / ("tavik-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(made);
    return made;
  }();
  static unsigned long long count = 0;
  return (folder / ("input-" + std::to_string(++count) + ".ini")).string();
}

void RemoveFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::filesystem::remove(path + ".lock", ignored);
}

}  // namespace

SettingsFileInput::SettingsFileInput(const uint8_t* data, size_t size) : path_(NewFilePath()) {
  {
    std::ofstream file(path_, std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    FUZZ_CHECK(file.good());
  }
  store_ = OpenSettingsFile(path_);
}

SettingsFileInput::~SettingsFileInput() {
  store_.reset();
  RemoveFile(path_);
}

ScratchSettingsFile::ScratchSettingsFile() : path_(NewFilePath()) {}

ScratchSettingsFile::~ScratchSettingsFile() { RemoveFile(path_); }

}  // namespace tavik::fuzz
