#pragma once
// The one table of key names (key_names.tsv beside this file), read once: the C++ key scripts,
// the end-to-end scripts and the browser tests all name keys through it.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "screen/key_codes.h"

namespace scn::test {

struct KeyName {
  std::string name;
  KeyCode code = 0;
  std::string tmux;     // "-" where tmux has no such key
  std::string browser;  // "-" where the page has no such key
};

inline std::vector<KeyName> ReadKeyNames(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the key names at " + path);
  std::vector<KeyName> names;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    KeyName k;
    unsigned code = 0;
    if (!(fields >> k.name >> code >> k.tmux >> k.browser))
      throw std::runtime_error("a line of " + path + " lacks a field: " + line);
    k.code = static_cast<KeyCode>(code);
    names.push_back(std::move(k));
  }
  return names;
}

inline const std::vector<KeyName>& KeyNames() {
  static const std::vector<KeyName> names = ReadKeyNames(SCNEDIT_SOURCE_DIR "/tests/support/key_names.tsv");
  return names;
}

// The entry of a name; null when the table has none.
inline const KeyName* FindKeyName(std::string_view name) {
  for (const KeyName& k : KeyNames())
    if (k.name == name) return &k;
  return nullptr;
}

// The entry of a code; null when the table names none.
inline const KeyName* FindKeyCode(KeyCode code) {
  for (const KeyName& k : KeyNames())
    if (k.code == code) return &k;
  return nullptr;
}

}  // namespace scn::test
