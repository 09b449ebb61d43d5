#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "consoles/scripted/scripted_console.h"

namespace scn::test {

// A key script written as text: plain characters stand for themselves, names in angle brackets
// for the other keys: "12<Tab><Esc>", "<Ins><Home>9<F10>".
inline std::vector<KeyCode> Keys(std::string_view script) {
  static const std::map<std::string, KeyCode, std::less<>> kNames{
      {"Tab", key::Tab},       {"Enter", key::Enter},         {"Esc", key::Esc},
      {"BS", key::Backspace},  {"Del", key::Del},             {"Ins", key::Ins},
      {"Home", key::Home},     {"End", key::End},             {"Left", key::Left},
      {"Right", key::Right},   {"Up", key::Up},               {"Down", key::Down},
      {"PgUp", key::PgUp},     {"PgDn", key::PgDn},           {"ShiftTab", key::ShiftTab},
      {"CtrlLeft", key::CtrlLeft}, {"CtrlRight", key::CtrlRight},
      {"AltD", key::AltD},     {"AltE", key::AltE},
      {"CtrlZ", key::CtrlZ},   {"CtrlY", key::CtrlY},        {"Untypable", key::Untypable},
      {"MouseUp", key::MouseUp}, {"MouseDown", key::MouseDown}, {"MouseLeft", key::MouseLeft},
      {"MouseRight", key::MouseRight}, {"MouseLB", key::MouseLeftButton},
      {"MouseRB", key::MouseRightButton},
      {"F1", key::F1}, {"F2", key::F2}, {"F3", key::F3}, {"F4", key::F4}, {"F5", key::F5},
      {"F6", key::F6}, {"F7", key::F7}, {"F8", key::F8}, {"F9", key::F9}, {"F10", key::F10},
      {"lt", '<'}};
  std::vector<KeyCode> keys;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '<') {
      keys.push_back(KeyOfScriptByte(script[i]));
      continue;
    }
    const std::size_t close = script.find('>', i);
    if (close == std::string_view::npos) throw std::invalid_argument("unclosed key name");
    const auto found = kNames.find(script.substr(i + 1, close - i - 1));
    if (found == kNames.end())
      throw std::invalid_argument("unknown key name " + std::string(script.substr(i, close - i + 1)));
    keys.push_back(found->second);
    i = close;
  }
  return keys;
}

}  // namespace scn::test
