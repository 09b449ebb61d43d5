#pragma once
#include <string_view>

#include "screen/key_codes.h"

namespace scn {

// A keyboard event of the page as the browser console reads it.
struct BrowserKeyEvent {
  std::string_view key;   // the event's key: "F1", "ArrowUp", "a", "é", "Dead"
  std::string_view code;  // the key's place on the keyboard: "KeyD", "Digit1", "NumpadEnter"
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct BrowserKey {
  KeyCode code = key::None;  // key::None: the editor has no such key
  // The page keeps the browser from acting on the key (F1 help, F5 reload, Alt to the menus);
  // false for the few it leaves to the browser (find, copy, zoom) and for keys still being
  // composed (a dead key).
  bool prevent_default = true;
};

// The PC key of a browser keyboard event, by the rules of the terminal: a typed character
// becomes its code page 437 byte, Alt with a letter or digit its Alt key, the function and
// cursor keys (with Shift, Ctrl or Alt where the PC has them) their scan codes.
BrowserKey BrowserKeyOf(const BrowserKeyEvent& event);

}  // namespace scn
