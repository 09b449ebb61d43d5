// Paints a TextScreen through curses, sending only what differs from the copy kept of the last
// painting. Show drives it: a change of size drops the copy, changed cells go into stdscr, the
// cursor is settled, and one doupdate sends the lot. Start must run first, with curses up, since
// the colours and cursor strings come from the terminal. Cells and cursor count from 1 in the
// screen and from 0 in curses. The cursor style goes out last, and that step records the shape the
// next Show compares with.
#define NCURSES_WIDECHAR 1
#include "consoles/terminal/ncurses_view.h"

#include <curses.h>

#include "consoles/shown_area.h"
#include "consoles/terminal/ncurses_terminfo.h"
#include "format/text/cp437.h"

namespace scn {

namespace {

// Cursor styles of the terminal's "Ss" capability: blinking block and blinking underline.
constexpr int kBlockStyle = 1;
constexpr int kUnderlineStyle = 3;

// The deepest palette for which the terminal has both the colours and the pairs; enough colours
// with too few pairs fall to the next depth. start_color sets COLORS and COLOR_PAIRS, so it must
// come before they are read.
ColourDepth DetectColours() {
  if (!has_colors() || start_color() == ERR) return ColourDepth::kNone;
  if (COLORS >= 16 && COLOR_PAIRS >= PairCount(ColourDepth::kSixteen)) return ColourDepth::kSixteen;
  if (COLORS >= 8 && COLOR_PAIRS >= PairCount(ColourDepth::kEight)) return ColourDepth::kEight;
  return ColourDepth::kNone;
}

// Sixteen colours give 16 x 8 = 128 pairs. Eight colours skip the combination numbered 0, because
// curses keeps pair 0 for its default colours. With kNone no pair is defined.
void InitPairs(ColourDepth depth) {
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      if (depth == ColourDepth::kSixteen)
        init_pair(static_cast<short>(SixteenColourPair(foreground, background)),
                  static_cast<short>(foreground), static_cast<short>(background));
      else if (depth == ColourDepth::kEight && foreground < 8 &&
               EightColourPair(foreground, background) != 0)
        init_pair(static_cast<short>(EightColourPair(foreground, background)),
                  static_cast<short>(foreground), static_cast<short>(background));
    }
  }
}

}  // namespace

void NcursesView::Start() {
  colours_ = DetectColours();
  InitPairs(colours_);
  cursor_style_ = Capability("Ss");
  cursor_reset_ = Capability("Se");
  leaveok(stdscr, TRUE);
}

// LINES is never -1, so the next Show takes its new-size path; clearok makes curses repaint the
// whole terminal instead of relying on its own record of it.
void NcursesView::Invalidate() {
  shown_lines_ = -1;
  clearok(curscr, TRUE);
}

void NcursesView::Draw(int column, int row, const Cell& cell) {
  const TerminalStyle style = StyleOf(cell.attr, colours_);
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  const char32_t shown = style.blank ? U' ' : Cp437ToUnicode(cell.ch);
  const wchar_t glyph[2] = {static_cast<wchar_t>(shown), L'\0'};
  cchar_t c;
  setcchar(&c, glyph, attributes, static_cast<short>(style.pair), nullptr);
  mvadd_wch(row - 1, column - 1, &c);
}

bool NcursesView::DrawChangedCells(const TextScreen& screen, int visible_rows,
                                   int visible_columns) {
  bool changed = false;
  for (int row = 1; row <= visible_rows; ++row) {
    for (int column = 1; column <= visible_columns; ++column) {
      const Cell& cell = screen.At(column, row);
      // The full row width is the stride, however few columns are visible. Show has sized the copy
      // before this runs.
      Cell& was = shown_[static_cast<std::size_t>((row - 1) * TextScreen::kColumns + column - 1)];
      if (shown_valid_ && was == cell) continue;
      Draw(column, row, cell);
      was = cell;
      changed = true;
    }
  }
  return changed;
}

void NcursesView::DrawSizeNotice(int rows_needed) {
  const std::string notice = TooSmallNotice(rows_needed);
  move(LINES - 1, 0);
  clrtoeol();
  attron(A_REVERSE);
  mvaddnstr(LINES - 1, 0, notice.c_str(), COLS);
  attroff(A_REVERSE);
}

// The cursor where the screen has it, hidden when that cell is not shown.
CursorShape NcursesView::ShownShape(const TextScreen& screen, int visible_rows,
                                    int visible_columns) {
  if (screen.CursorRow() > visible_rows || screen.CursorColumn() > visible_columns)
    return CursorShape::Hidden;
  return screen.GetCursorShape();
}

// Drawing cells moves curses' own cursor, so after any drawing a visible cursor is put back.
bool NcursesView::PlaceCursor(const TextScreen& screen, CursorShape shape, bool cells_drawn) {
  const int column = screen.CursorColumn(), row = screen.CursorRow();
  const bool same_place = column == shown_cursor_column_ && row == shown_cursor_row_;
  const bool unchanged =
      cursor_known_ && shape == shown_shape_ && (shape == CursorShape::Hidden || same_place);
  // When only cells were drawn, the move back is still needed, but the answer is false: the cells
  // already call for a refresh. A cursor that stays hidden needs neither.
  if (unchanged && (!cells_drawn || shape == CursorShape::Hidden)) return false;
  if (!unchanged) {
    curs_set(shape == CursorShape::Hidden ? 0 : 1);
    // A hidden cursor may rest wherever curses leaves it; a visible one must end at the window's
    // position.
    leaveok(stdscr, shape == CursorShape::Hidden ? TRUE : FALSE);
  }
  if (shape != CursorShape::Hidden) move(row - 1, column - 1);
  shown_cursor_column_ = column;
  shown_cursor_row_ = row;
  return !unchanged;
}

// Must follow doupdate, because the string bypasses curses' output. A hidden cursor gets no style;
// showing it again counts as a new shape, so the style is sent then.
void NcursesView::SendCursorStyle(CursorShape shape) {
  const bool new_style = !cursor_known_ || shape != shown_shape_;
  if (!cursor_style_.empty() && shape != CursorShape::Hidden && new_style)
    WriteToTerminal(tiparm(cursor_style_.c_str(),
                           shape == CursorShape::Block ? kBlockStyle : kUnderlineStyle));
  shown_shape_ = shape;
  cursor_known_ = true;
}

void NcursesView::Show(const TextScreen& screen) {
  const int rows = screen.Rows();
  if (LINES != shown_lines_ || COLS != shown_cols_ || rows != shown_rows_) {
    erase();  // a new size: blank what lies outside the screen, then draw it all
    shown_.assign(static_cast<std::size_t>(TextScreen::kColumns * TextScreen::kMaxRows), Cell{});
    shown_valid_ = false;
    shown_lines_ = LINES;
    shown_cols_ = COLS;
    shown_rows_ = rows;
  }
  const ShownArea area = ShownAreaOf(rows, LINES, COLS);
  bool changed = DrawChangedCells(screen, area.rows, area.columns);
  if (area.too_small && !shown_valid_ && LINES > 0) DrawSizeNotice(rows);
  shown_valid_ = true;
  const CursorShape shape = ShownShape(screen, area.rows, area.columns);
  // PlaceCursor stands first so that || cannot skip it when cells have changed.
  changed = PlaceCursor(screen, shape, changed) || changed;
  if (!changed) return;  // nothing to send: not a byte goes out
  wnoutrefresh(stdscr);
  doupdate();
  SendCursorStyle(shape);
}

}  // namespace scn
