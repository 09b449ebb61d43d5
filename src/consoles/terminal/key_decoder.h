#pragma once
#include <array>
#include <cstdint>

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
  static KeyCode Character(char32_t c);
  // Esc + c: Alt-letter and Alt-digit give 128 + the key's scan code; anything else is dropped.
  static KeyCode AltCharacter(char32_t c);

 private:
  struct Binding {
    int function_key;
    KeyCode code;
  };
  static constexpr std::size_t kMaxBindings = 256;
  std::array<Binding, kMaxBindings> bindings_{};
  std::size_t count_ = 0;
};

// The PC scan code of a letter (either case) or a digit on the main keyboard; 0 for other keys.
int ScanCodeOf(char32_t c);

// The mouse as the key reader sees it: a press or a release of a button, or the pointer's
// position after a move (terminal column and row, from 0).
struct MouseEvent {
  enum Kind : std::uint8_t { kLeftPress, kRightPress, kRelease, kMove } kind;
  int column = 0;
  int row = 0;
};

// Turns mouse events into the key codes 128-133. A PC mouse is parked at one spot and read as
// a move away from it; a terminal pointer cannot be parked, so moves are measured from the
// spot of the last move that gave a code. Up and down count first; sideways needs the larger
// distance, because a text cell is taller than it is wide. A click is one key: after a press
// the reader waits for the release, so the pointer dragged meanwhile makes no moves, and the
// next move is measured from where the button came up.
class MouseReader {
 public:
  static constexpr int kRowsForMove = 1;
  static constexpr int kColumnsForMove = 2;

  KeyCode Read(const MouseEvent& event);

 private:
  void Anchor(const MouseEvent& event);

  bool anchored_ = false;
  bool held_ = false;
  int anchor_column_ = 0;
  int anchor_row_ = 0;
};

}  // namespace scn
