#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "map_files.h"

namespace scn::test {

using Bytes = std::vector<std::uint8_t>;

// The path of `name` inside a test's directory, as the program is given paths.
inline std::string In(const TempDir& dir, const std::string& name) { return (dir.path() / name).string(); }

inline Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a directory, "." and ".." left out: a save must leave no file of its own.
inline std::set<std::string> NamesIn(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.insert(e.path().filename());
  return names;
}

}  // namespace scn::test
