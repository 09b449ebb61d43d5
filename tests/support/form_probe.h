#pragma once
#include <string>
#include <vector>

#include "screen_text.h"
#include "consoles/scripted/scripted_console.h"

namespace scn::test {

// A scripted console that also notes how many beeps had sounded when each key was asked for.
class BeepTimingConsole : public ScriptedConsole {
 public:
  using ScriptedConsole::ScriptedConsole;
  KeyCode GetKey(const TextScreen& screen) override {
    beeps_at_key_.push_back(Beeps());
    return ScriptedConsole::GetKey(screen);
  }
  int BeepsAtKey(std::size_t index) const { return beeps_at_key_.at(index); }

 private:
  std::vector<int> beeps_at_key_;
};

inline std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The texts the form's message line (row 24, yellow on red) showed while keys were read.
inline std::vector<std::string> MessagesShown(const ScriptedConsole& console) {
  std::vector<std::string> messages;
  for (std::size_t i = 0; i < console.KeysUsed(); ++i) {
    const TextScreen& s = console.ScreenAtKey(i);
    if (s.ReadAttrAt(1, 24) == Attr(14, 4)) messages.push_back(Trimmed(RowText(s, 24)));
  }
  return messages;
}

}  // namespace scn::test
