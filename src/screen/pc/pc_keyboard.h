#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "screen/key_codes.h"

namespace scn {

// The keys of the PC keyboard that the program reads by name: the function keys, the grey
// cursor block and the keys the PC gives as characters. Every console reads them here: the
// terminal by its curses key numbers, the page by the browser's key names, the tests by label.
enum class KeyForm { kPlain, kShift, kCtrl, kAlt };

struct PcKey {
  std::string_view name;   // as keyboards name it: a browser event's key ("ArrowUp", "PageUp")
  std::string_view label;  // as the program, its help and the key scripts write it ("Up", "PgUp")
  // The key code of each form; key::None where the PC gives that form none.
  KeyCode plain, shift, ctrl, alt;

  constexpr KeyCode In(KeyForm form) const {
    switch (form) {
      case KeyForm::kShift: return shift;
      case KeyForm::kCtrl: return ctrl;
      case KeyForm::kAlt: return alt;
      case KeyForm::kPlain: break;
    }
    return plain;
  }
};

namespace pc_keyboard_detail {
constexpr KeyCode Scan(int scan_code) { return ExtendedKeyCode(scan_code); }
constexpr KeyCode kNone = key::None;
}  // namespace pc_keyboard_detail

// The scan codes as the PC's keyboard gives them: Shift, Ctrl and Alt with F1..F10 are codes of
// their own (84.., 94.., 104..); Shift with a grey cursor key is the plain key. The keys the PC
// gives as characters keep their character with Ctrl or Alt.
inline constexpr auto kPcKeys = [] {
  using namespace pc_keyboard_detail;
  return std::array<PcKey, 26>{{
      {"F1", "F1", key::F1, Scan(84), Scan(94), Scan(104)},
      {"F2", "F2", key::F2, Scan(85), Scan(95), Scan(105)},
      {"F3", "F3", key::F3, Scan(86), Scan(96), Scan(106)},
      {"F4", "F4", key::F4, Scan(87), Scan(97), Scan(107)},
      {"F5", "F5", key::F5, Scan(88), Scan(98), Scan(108)},
      {"F6", "F6", key::F6, Scan(89), Scan(99), Scan(109)},
      {"F7", "F7", key::F7, Scan(90), Scan(100), Scan(110)},
      {"F8", "F8", key::F8, Scan(91), Scan(101), Scan(111)},
      {"F9", "F9", key::F9, Scan(92), Scan(102), Scan(112)},
      {"F10", "F10", key::F10, Scan(93), Scan(103), Scan(113)},
      {"F11", "F11", key::F11, kNone, kNone, kNone},
      {"F12", "F12", key::F12, kNone, kNone, kNone},
      {"Home", "Home", key::Home, key::Home, Scan(119), kNone},
      {"ArrowUp", "Up", key::Up, key::Up, kNone, kNone},
      {"PageUp", "PgUp", key::PgUp, key::PgUp, Scan(132), kNone},
      {"ArrowLeft", "Left", key::Left, key::Left, key::CtrlLeft, kNone},
      {"ArrowRight", "Right", key::Right, key::Right, key::CtrlRight, kNone},
      {"End", "End", key::End, key::End, Scan(117), kNone},
      {"ArrowDown", "Down", key::Down, key::Down, kNone, kNone},
      {"PageDown", "PgDn", key::PgDn, key::PgDn, Scan(118), kNone},
      {"Insert", "Ins", key::Ins, key::Ins, kNone, kNone},
      {"Delete", "Del", key::Del, key::Del, kNone, kNone},
      {"Enter", "Enter", key::Enter, key::Enter, key::Enter, key::Enter},
      {"Tab", "Tab", key::Tab, key::ShiftTab, key::Tab, key::Tab},
      {"Backspace", "BS", key::Backspace, key::Backspace, key::Backspace, key::Backspace},
      {"Escape", "Esc", key::Esc, key::Esc, key::Esc, key::Esc},
  }};
}();

// The key of that name; none where the PC keyboard table has no such key.
constexpr const PcKey* PcKeyNamed(std::string_view name) {
  for (const PcKey& k : kPcKeys)
    if (k.name == name) return &k;
  return nullptr;
}
// The key code of a form of the key with that label (key::None for a label the table lacks).
// (A loop, not a pointer to the key: GCC's sanitizers refuse a pointer's test in a constant.)
constexpr KeyCode PcKeyCode(std::string_view label, KeyForm form = KeyForm::kPlain) {
  for (const PcKey& k : kPcKeys)
    if (k.label == label) return k.In(form);
  return key::None;
}
// The label of the key whose plain form is that code; "" for any other code.
constexpr std::string_view PcKeyLabel(KeyCode code) {
  for (const PcKey& k : kPcKeys)
    if (k.plain == code) return k.label;
  return {};
}

// The scan code the PC gives Alt with a letter (either case), a digit, - or = of the main
// keyboard; 0 for any other character.
int AltScanCode(char32_t c);

}  // namespace scn
