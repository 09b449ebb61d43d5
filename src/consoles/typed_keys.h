#pragma once
#include <cstdint>

#include "screen/key_codes.h"

namespace scn {

// The rules every console shares for what the user types and how the mouse moves.

// A typed character: control characters are keys (Ctrl-J is 10, not Enter); every other
// character is typed as its code page 437 byte, or key::Untypable when the code page has none.
KeyCode TypedKey(char32_t c);
// Alt with a letter or a digit of the main keyboard gives 128 + the key's scan code; Alt with
// anything else is dropped (key::None).
KeyCode AltKey(char32_t c);

// The mouse as the key reader sees it: a press or a release of a button, or the pointer's
// position after a move (the screen column and row under it, from 0).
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
