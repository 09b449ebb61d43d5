#pragma once
#include <array>
#include <cstdint>

#include "consoles/typed_keys.h"
#include "screen/key_codes.h"

namespace scn {

// Turns what the terminal delivers into the PC key codes the program works with. The terminal
// gives three kinds of input: a character (a Unicode code point), a function key (a curses key
// number), or Esc followed at once by a character (the Alt key). Every result is a KeyCode;
// key::None means the key is dropped and the reader waits on.
class KeyDecoder {
 public:
  // The standard curses keys: F1-F12 (and their Shift, Ctrl and Alt forms), the cursor block,
  // Shift-Tab, Backspace and Enter.
  KeyDecoder();

  // A function key whose number the terminal assigns at run time (Ctrl-Left, Ctrl-Right).
  void Bind(int function_key, KeyCode code);

  KeyCode Function(int function_key) const;
  static KeyCode Character(char32_t c) { return TypedKey(c); }
  // Esc + c: the Alt key of c.
  static KeyCode AltCharacter(char32_t c) { return AltKey(c); }

 private:
  struct Binding {
    int function_key;
    KeyCode code;
  };
  static constexpr std::size_t kMaxBindings = 256;
  std::array<Binding, kMaxBindings> bindings_{};
  std::size_t count_ = 0;
};

}  // namespace scn
