#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "screen/pc/colour_sets.h"

namespace scn {

// A PC text-mode attribute: foreground | background << 4; bit 7 makes the foreground blink.
constexpr std::uint8_t Attr(int foreground, int background) {
  return static_cast<std::uint8_t>((foreground | (background << 4)) & 0xFF);
}

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = Attr(kPlainText.foreground, kPlainText.background);
  friend bool operator==(const Cell&, const Cell&) = default;
};

enum class CursorShape : std::uint8_t { Hidden, Underline, Block };

enum class FrameStyle : int { None = 0, Single = 1, Double = 2 };

// The virtual text screen: 80 columns by 25 or 50 rows of code page 437 cells, the cursor, and
// the ten screen slots. It is the source of truth; a terminal only shows it. Positions are
// (column, row) counted from 1; nothing is ever written outside the screen.
class TextScreen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kMaxRows = 50;
  static constexpr int kSlotCount = 10;

  TextScreen();

  int Rows() const { return rows_; }
  bool Contains(int column, int row) const;

  void WriteAt(int column, int row, int foreground, int background, std::string_view text);
  void WriteRawAt(int column, int row, std::uint8_t attribute, std::string_view text);
  void WriteCentred(int row, int foreground, int background, std::string_view text);
  void DrawBox(int left, int top, int right, int bottom, int foreground, int background,
               int frame_style);
  void FillArea(int left, int top, int right, int bottom, int foreground, int background,
                std::uint8_t ch);
  void SetCell(int column, int row, Cell cell);

  std::uint8_t ReadCharAt(int column, int row) const;
  std::uint8_t ReadAttrAt(int column, int row) const;
  const Cell& At(int column, int row) const;

  void SaveScreen(int slot);
  void RestoreScreen(int slot);
  bool SlotHolds(int slot) const;

  void HideCursor() { cursor_shape_ = CursorShape::Hidden; }
  void NormalCursor() { cursor_shape_ = CursorShape::Underline; }
  void BlockCursor() { cursor_shape_ = CursorShape::Block; }
  void SetCursorShape(CursorShape shape) { cursor_shape_ = shape; }
  void GotoXY(int column, int row);
  CursorShape GetCursorShape() const { return cursor_shape_; }
  int CursorColumn() const { return cursor_column_; }
  int CursorRow() const { return cursor_row_; }

  void SetLines50() { SetRows(50); }
  void SetLines25() { SetRows(25); }
  void Clear();

  // Only cells, rows and cursor: the slots are not part of what the user sees.
  bool SameView(const TextScreen& other) const;

 private:
  struct Snapshot {
    int rows = 0;
    std::vector<Cell> cells;
    int cursor_column = 1;
    int cursor_row = 1;
    CursorShape cursor_shape = CursorShape::Hidden;
  };

  void SetRows(int rows);
  Cell& CellAt(int column, int row);

  int rows_ = 25;
  std::array<Cell, kColumns * kMaxRows> cells_{};
  int cursor_column_ = 1;
  int cursor_row_ = 1;
  CursorShape cursor_shape_ = CursorShape::Hidden;
  std::array<std::optional<Snapshot>, kSlotCount> slots_{};
};

}  // namespace scn
