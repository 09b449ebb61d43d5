/*
 * Fits a screen to a console's size and words the notice for a misfit.
 */
#include "consoles/shown_area.h"

#include <algorithm>

#include "screen/text_screen.h"

namespace scn {

ShownArea ShownAreaOf(int screen_rows, int lines, int columns) {
  ShownArea area;
  area.too_small = lines < screen_rows || columns < TextScreen::kColumns;
  // Leaves a line for the notice: 50 rows on 30 lines give 29, and 0 lines give 0.
  area.rows = area.too_small ? std::max(0, std::min(screen_rows, lines - 1)) : screen_rows;
  area.columns = std::clamp(columns, 0, TextScreen::kColumns);
  return area;
}

std::string TooSmallNotice(int rows_needed) {
  return " Terminal too small: this screen needs " + std::to_string(TextScreen::kColumns) + " x " +
         std::to_string(rows_needed) + " ";
}

}  // namespace scn
