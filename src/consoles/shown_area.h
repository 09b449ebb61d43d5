#pragma once
#include <string>

namespace scn {

// How much of the virtual screen a console of `lines` x `columns` cells shows from its top-left
// cell: all of it, or, when too small, what fits above its last line, which then tells the size
// the screen needs.
struct ShownArea {
  int rows = 0, columns = 0;
  bool too_small = false;
};
ShownArea ShownAreaOf(int screen_rows, int lines, int columns);

// The last line of a console too small for a screen of `rows_needed` rows.
std::string TooSmallNotice(int rows_needed);

}  // namespace scn
