/*
 * Keeps a character screen in memory as one run of cells, row after row, addressed from column 1,
 * row 1. Drawing ends in SetCell or WriteRawAt, which drop what falls off the screen, so callers
 * may draw across its edges. Numbered slots hold snapshots of the visible cells and the cursor,
 * which RestoreScreen copies back. Cells past the current row count take no part in drawing,
 * saving or comparing.
 */
#include "screen/text_screen.h"

#include <algorithm>

namespace scn {

TextScreen::TextScreen() { Clear(); }

bool TextScreen::Contains(int column, int row) const {
  return column >= 1 && column <= kColumns && row >= 1 && row <= rows_;
}

Cell& TextScreen::CellAt(int column, int row) {
  return cells_[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))];
}

const Cell& TextScreen::At(int column, int row) const {
  // Static, so the reference returned for a place off the screen stays valid; callers read a
  // default cell there.
  static const Cell outside{};
  if (!Contains(column, row)) return outside;
  return cells_[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))];
}

void TextScreen::SetCell(int column, int row, Cell cell) {
  if (Contains(column, row)) CellAt(column, row) = cell;
}

void TextScreen::WriteAt(int column, int row, int foreground, int background,
                         std::string_view text) {
  WriteRawAt(column, row, Attr(foreground, background), text);
}

// The text runs on past column 80 into the next row as one sequence of cells. Characters that
// fall left of column 1 are not on the screen: they never wrap back into the row above.
void TextScreen::WriteRawAt(int column, int row, std::uint8_t attribute, std::string_view text) {
  // At most one row's length is written. Five letters from column 79 of row 1 fill its last two
  // cells and columns 1..3 of row 2.
  const std::size_t length = std::min<std::size_t>(text.size(), kColumns);
  int index = (row - 1) * kColumns + (column - 1);
  for (std::size_t i = 0; i < length; ++i, ++index) {
    // Both tests are needed: text at column -1 of row 2 starts at index 78, a real cell of row 1,
    // and the column test skips two characters until index 80. The index test covers rows above
    // the first and must come before the cast to an unsigned type.
    if (index < 0 || column + static_cast<int>(i) < 1) continue;
    if (index >= rows_ * kColumns) break;
    cells_[static_cast<std::size_t>(index)] = Cell{static_cast<std::uint8_t>(text[i]), attribute};
  }
}

void TextScreen::WriteCentred(int row, int foreground, int background, std::string_view text) {
  const int length = static_cast<int>(std::min<std::size_t>(text.size(), kColumns));
  // Five letters start at 40 - 2 = 38 and end at 42.
  WriteAt(40 - length / 2, row, foreground, background, text);
}

void TextScreen::DrawBox(int left, int top, int right, int bottom, int foreground,
                         int background, int frame_style) {
  struct Frame {
    std::uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
  };
  static constexpr Frame kSingle{218, 191, 192, 217, 196, 179};
  static constexpr Frame kDouble{201, 187, 200, 188, 205, 186};
  const std::uint8_t attribute = Attr(foreground, background);
  // Any style but 1 and 2 draws no frame, just a filled area.
  const Frame* frame = frame_style == 1 ? &kSingle : frame_style == 2 ? &kDouble : nullptr;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      std::uint8_t ch = ' ';
      if (frame != nullptr) {
        const bool at_top = row == top, at_bottom = row == bottom;
        const bool at_left = column == left, at_right = column == right;
        if (at_top && at_left) ch = frame->top_left;
        else if (at_top && at_right) ch = frame->top_right;
        else if (at_bottom && at_left) ch = frame->bottom_left;
        else if (at_bottom && at_right) ch = frame->bottom_right;
        else if (at_top || at_bottom) ch = frame->horizontal;
        else if (at_left || at_right) ch = frame->vertical;
      }
      // The inside is written too, as blanks, so a box erases what was under it and its text must
      // be drawn afterwards.
      SetCell(column, row, Cell{ch, attribute});
    }
  }
}

void TextScreen::FillArea(int left, int top, int right, int bottom, int foreground,
                          int background, std::uint8_t ch) {
  const std::uint8_t attribute = Attr(foreground, background);
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) SetCell(column, row, Cell{ch, attribute});
}

std::uint8_t TextScreen::ReadCharAt(int column, int row) const { return At(column, row).ch; }
std::uint8_t TextScreen::ReadAttrAt(int column, int row) const { return At(column, row).attr; }

void TextScreen::SaveScreen(int slot) {
  if (slot < 1 || slot > kSlotCount) return;
  auto& stored = slots_[static_cast<std::size_t>(slot - 1)];
  if (stored && stored->rows != rows_) stored.reset();  // another row count: empty and refill
  if (!stored) stored = Snapshot{};
  stored->rows = rows_;
  // Replaces an earlier snapshot in the slot; saves do not stack.
  stored->cells.assign(cells_.begin(), cells_.begin() + rows_ * kColumns);
  stored->cursor_column = cursor_column_;
  stored->cursor_row = cursor_row_;
  stored->cursor_shape = cursor_shape_;
}

void TextScreen::RestoreScreen(int slot) {
  if (slot < 1 || slot > kSlotCount) return;
  const auto& stored = slots_[static_cast<std::size_t>(slot - 1)];
  // A slot never saved leaves the screen as it is. A restored one keeps its snapshot and can be
  // restored again.
  if (!stored) return;
  // Copies the rows both sizes have: a 25-row snapshot on a 50-row screen leaves rows 26..50
  // alone.
  const int rows = std::min(stored->rows, rows_);
  std::copy(stored->cells.begin(), stored->cells.begin() + rows * kColumns, cells_.begin());
  cursor_column_ = stored->cursor_column;
  cursor_row_ = stored->cursor_row;
  cursor_shape_ = stored->cursor_shape;
}

bool TextScreen::SlotHolds(int slot) const {
  return slot >= 1 && slot <= kSlotCount && slots_[static_cast<std::size_t>(slot - 1)].has_value();
}

void TextScreen::GotoXY(int column, int row) {
  // Off-screen positions move to the nearest edge, where drawing would drop them.
  cursor_column_ = std::clamp(column, 1, kColumns);
  cursor_row_ = std::clamp(row, 1, rows_);
}

void TextScreen::Clear() {
  // Covers the whole store, including cells past the visible rows, so no old text appears if the
  // row count grows. The cursor's shape is kept.
  std::fill(cells_.begin(), cells_.end(), Cell{});
  cursor_column_ = 1;
  cursor_row_ = 1;
}

void TextScreen::SetRows(int rows) {
  // The store is not resized here, so rows * kColumns must fit in it. The screen's content is
  // lost; saved slots remain.
  rows_ = rows;
  Clear();
}

bool TextScreen::SameView(const TextScreen& other) const {
  // The row counts are compared first, so the cell comparison covers the same range in both
  // screens. Saved slots do not count as part of the view.
  return rows_ == other.rows_ && cursor_column_ == other.cursor_column_ &&
         cursor_row_ == other.cursor_row_ && cursor_shape_ == other.cursor_shape_ &&
         std::equal(cells_.begin(), cells_.begin() + rows_ * kColumns, other.cells_.begin());
}

}  // namespace scn
