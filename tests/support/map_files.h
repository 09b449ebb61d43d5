#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace scn::test {

// A fresh directory under the system's temp directory, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "scnedit-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs a test inside a directory, as the program runs inside the game's directory.
class ScopedCurrentDir {
 public:
  explicit ScopedCurrentDir(const std::filesystem::path& dir) : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~ScopedCurrentDir() {
    std::error_code ec;
    std::filesystem::current_path(saved_, ec);
  }
  ScopedCurrentDir(const ScopedCurrentDir&) = delete;
  ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

 private:
  std::filesystem::path saved_;
};

// The bytes of a map file: a 10-byte header with the play field, then 1,800 tiles of 7 bytes
// whose first byte is the terrain code of tile k (row by row, 45 a row); the other tile bytes
// hold a filler that is no terrain code so a misplaced read shows.
inline std::vector<std::uint8_t> MapFileBytes(std::uint16_t width, std::uint16_t height,
                                              const std::vector<std::uint8_t>& terrain) {
  std::vector<std::uint8_t> bytes{0x4D, 0x50, static_cast<std::uint8_t>(width),
                                  static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(height),
                                  static_cast<std::uint8_t>(height >> 8), 1, 2, 3, 4};
  for (std::size_t k = 0; k < 1800; ++k) {
    bytes.push_back(k < terrain.size() ? terrain[k] : 0);
    for (int i = 0; i < 6; ++i) bytes.push_back(0xEE);
  }
  return bytes;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Stores a name in the general map record's 20-byte field, NUL-padded (cut at 20).
inline void SetMapFileName(std::uint8_t* field, const std::string& name) {
  for (std::size_t i = 0; i < 20; ++i) field[i] = i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0;
}

}  // namespace scn::test
