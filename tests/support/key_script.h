#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "consoles/scripted/scripted_console.h"
#include "key_names.h"

namespace scn::test {

// A key script written as text: plain characters stand for themselves, names of the key table
// (key_names.h) in angle brackets for the other keys: "12<Tab><Esc>", "<Ins><Home>9<F10>".
inline std::vector<KeyCode> Keys(std::string_view script) {
  std::vector<KeyCode> keys;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '<') {
      keys.push_back(KeyOfScriptByte(script[i]));
      continue;
    }
    const std::size_t close = script.find('>', i);
    if (close == std::string_view::npos) throw std::invalid_argument("unclosed key name");
    const KeyName* found = FindKeyName(script.substr(i + 1, close - i - 1));
    if (found == nullptr)
      throw std::invalid_argument("unknown key name " + std::string(script.substr(i, close - i + 1)));
    keys.push_back(found->code);
    i = close;
  }
  return keys;
}

}  // namespace scn::test
