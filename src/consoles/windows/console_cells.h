#pragma once
#include <cstdint>
#include <vector>

#include "screen/text_screen.h"

namespace scn {

// A cell as the Win32 console holds it: a UTF-16 character and an attribute. The console's
// attribute is the PC's (foreground | background << 4); its bit 7 brightens the background
// where the PC blinks the foreground.
struct ConsoleCell {
  char16_t glyph = u' ';
  std::uint16_t attributes = 0x07;
  friend bool operator==(const ConsoleCell&, const ConsoleCell&) = default;
};

// Through the glyph table: every code page 437 byte has its glyph in the BMP.
ConsoleCell ConsoleCellOf(const Cell& cell);

// One stretch of a row to write, from `first` to `last` column (from 0), with its cells.
struct ConsoleRun {
  int row = 0, first = 0, last = 0;
  std::vector<ConsoleCell> cells;
};

// What the console shows of the screen, kept to send only the cells that changed: each row's
// changed cells as one run from its first change to its last.
class ConsoleFrame {
 public:
  // The console's contents are unknown: the next Changes gives every visible cell.
  void Invalidate() { valid_ = false; }
  // The runs that bring the console's `rows` x `columns` top-left cells to the screen's, and
  // from then on takes them as shown.
  std::vector<ConsoleRun> Changes(const TextScreen& screen, int rows, int columns);

 private:
  std::vector<Cell> shown_ = std::vector<Cell>(TextScreen::kColumns * TextScreen::kMaxRows);
  bool valid_ = false;
};

}  // namespace scn
