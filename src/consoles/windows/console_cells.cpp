/*
 * Finds which stretches of each row differ from what the console last took, and converts them to
 * Win32 cells. Changes updates its copy as it compares, so the caller must write every run it
 * gets, or call Invalidate.
 */
#include "consoles/windows/console_cells.h"

#include <algorithm>

#include "format/text/cp437.h"

namespace scn {

ConsoleCell ConsoleCellOf(const Cell& cell) {
  return {static_cast<char16_t>(Cp437ToUnicode(cell.ch)), cell.attr};
}

std::vector<ConsoleRun> ConsoleFrame::Changes(const TextScreen& screen, int rows, int columns) {
  rows = std::clamp(rows, 0, screen.Rows());
  columns = std::clamp(columns, 0, TextScreen::kColumns);
  std::vector<ConsoleRun> runs;
  for (int row = 0; row < rows; ++row) {
    int first = -1, last = -1;
    for (int column = 0; column < columns; ++column) {
      Cell& was = shown_[static_cast<std::size_t>(row * TextScreen::kColumns + column)];
      const Cell& cell = screen.At(column + 1, row + 1);
      if (valid_ && was == cell) continue;
      was = cell;
      if (first < 0) first = column;
      last = column;
    }
    if (first < 0) continue;
    ConsoleRun run{row, first, last, {}};
    // Unchanged cells between two changes go along: changes in columns 3 and 7 make one run of
    // five cells, 3 to 7.
    for (int column = first; column <= last; ++column) run.cells.push_back(ConsoleCellOf(screen.At(column + 1, row + 1)));
    runs.push_back(std::move(run));
  }
  valid_ = true;
  return runs;
}

}  // namespace scn
