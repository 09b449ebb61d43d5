#pragma once
#include "screen/text_screen.h"

namespace scn {

// The blinking block that marks the hex under the cursor. It keeps the cell it covers and
// puts it back exactly, character and attribute byte, when lifted.
class HexCursor {
 public:
  HexCursor(TextScreen& screen, int column, int row);
  ~HexCursor();
  HexCursor(const HexCursor&) = delete;
  HexCursor& operator=(const HexCursor&) = delete;

 private:
  TextScreen& screen_;
  int column_, row_;
  std::uint8_t saved_char_, saved_attr_;
};

}  // namespace scn
