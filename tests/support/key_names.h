#pragma once
// The names of the keys, one table for every test that presses them: the key scripts of the
// C++ tests and the journeys (<Name>), the end-to-end scripts (e2e_keys Name) and the browser
// tests. The named keys of the PC keyboard table (screen/pc/pc_keyboard.h) are named by their
// labels; the rows below add the other keys the tests press. The build writes the list as
// key_names.tsv (tools/key_names_tsv.cpp) for the scripts.
#include <string>
#include <string_view>
#include <vector>

#include "consoles/typed_keys.h"
#include "screen/key_codes.h"
#include "screen/pc/pc_keyboard.h"

namespace scn::test {

// A name gives the program's key code and how each door sends the key: the tmux key name, the
// browser key as a keyboard event names it (modifiers joined by +), and what tmux sends for it to
// the Win32 console under wine (a tmux key name, or the bytes themselves where they start with
// Esc). "-" where the door has no such key.
struct KeyName {
  std::string name;
  KeyCode code = 0;
  std::string tmux;
  std::string browser;
  std::string wine{};  // set from tmux by KeyNames, unless kWineSequences names another
};

// How tmux names the keys of the PC keyboard table that it calls otherwise than their label.
struct TmuxName {
  std::string_view label, tmux;
};
inline constexpr TmuxName kTmuxNames[] = {
    {"Esc", "Escape"}, {"BS", "BSpace"}, {"Del", "DC"}, {"Ins", "IC"}, {"PgUp", "PPage"}, {"PgDn", "NPage"},
};

// Wine's console reads the terminal's input by a table of its own, which lacks some sequences tmux
// sends (Home and End as Esc [ 1 ~ and Esc [ 4 ~): those keys go as sequences it reads.
inline constexpr TmuxName kWineSequences[] = {{"Home", "\x1b[H"}, {"End", "\x1b[F"}};

inline std::string WineKeyOf(std::string_view label, const std::string& tmux) {
  for (const TmuxName& t : kWineSequences)
    if (t.label == label) return std::string(t.tmux);
  return tmux;
}

inline std::string TmuxNameOf(std::string_view label) {
  for (const TmuxName& t : kTmuxNames)
    if (t.label == label) return std::string(t.tmux);
  return std::string(label);
}

// The keys pressed with a modifier, the typed characters that need a name, and the keys no
// keyboard sends (the mouse codes come from mouse reports).
inline std::vector<KeyName> OtherKeyNames() {
  return {
      {"ShiftTab", PcKeyCode("Tab", KeyForm::kShift), "BTab", "Shift+Tab"},
      {"CtrlLeft", PcKeyCode("Left", KeyForm::kCtrl), "C-Left", "Control+ArrowLeft"},
      {"CtrlRight", PcKeyCode("Right", KeyForm::kCtrl), "C-Right", "Control+ArrowRight"},
      {"AltD", AltKey('d'), "M-d", "Alt+KeyD"},
      {"AltE", AltKey('e'), "M-e", "Alt+KeyE"},
      {"CtrlZ", key::CtrlZ, "C-z", "Control+KeyZ"},
      {"CtrlY", key::CtrlY, "C-y", "Control+KeyY"},
      {"Space", ' ', "Space", "Space"},
      {"lt", '<', "<", "<"},
      {"Untypable", key::Untypable, "-", "-"},
      {"MouseUp", key::MouseUp, "-", "-"},
      {"MouseDown", key::MouseDown, "-", "-"},
      {"MouseLeft", key::MouseLeft, "-", "-"},
      {"MouseRight", key::MouseRight, "-", "-"},
      {"MouseRB", key::MouseRightButton, "-", "-"},
      {"MouseLB", key::MouseLeftButton, "-", "-"},
  };
}

inline const std::vector<KeyName>& KeyNames() {
  static const std::vector<KeyName> names = [] {
    std::vector<KeyName> all;
    for (const PcKey& k : kPcKeys)
      all.push_back({std::string(k.label), k.plain, TmuxNameOf(k.label), std::string(k.name)});
    for (KeyName& k : OtherKeyNames()) all.push_back(std::move(k));
    for (KeyName& k : all) k.wine = WineKeyOf(k.name, k.tmux);
    return all;
  }();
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
