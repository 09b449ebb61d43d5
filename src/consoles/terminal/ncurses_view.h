#pragma once
#include <string>
#include <vector>

#include "consoles/terminal/ncurses_palette.h"
#include "screen/text_screen.h"

namespace scn {

// The terminal as a view of the virtual screen. It keeps a copy of what the terminal shows and
// sends only the cells that differ, then refreshes once; a screen that did not change costs not
// a byte. The screen stands at the terminal's top-left cell; a terminal too small for it shows
// what fits and, on its last line, the size needed.
class NcursesView {
 public:
  // With curses up: colours and the cursor-style capability.
  void Start();
  void Show(const TextScreen& screen);
  // The terminal's contents are unknown (after a resize): the next Show draws everything.
  void Invalidate();
  // Undoes the cursor style, for the way out.
  const std::string& CursorReset() const { return cursor_reset_; }

 private:
  void Draw(int column, int row, const Cell& cell);
  bool DrawChangedCells(const TextScreen& screen, int visible_rows, int visible_columns);
  void DrawSizeNotice(int rows_needed);
  static CursorShape ShownShape(const TextScreen& screen, int visible_rows, int visible_columns);
  bool PlaceCursor(const TextScreen& screen, CursorShape shape, bool cells_drawn);
  void SendCursorStyle(CursorShape shape);

  ColourDepth colours_ = ColourDepth::kNone;
  std::string cursor_style_;  // the "Ss" capability, when the terminal has one
  std::string cursor_reset_;  // "Se"

  std::vector<Cell> shown_;
  bool shown_valid_ = false;
  int shown_rows_ = 0;
  int shown_lines_ = -1, shown_cols_ = -1;
  bool cursor_known_ = false;
  CursorShape shown_shape_ = CursorShape::Hidden;
  int shown_cursor_column_ = 0, shown_cursor_row_ = 0;
};

}  // namespace scn
