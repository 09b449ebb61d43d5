/*
 * Marks one screen cell for as long as the object lives: the constructor reads the cell and then
 * covers it, and the destructor writes it back. Anything drawn on that cell in between is lost
 * when the cursor goes.
 */
#include "editors/hex_map/hex_cursor.h"

#include "screen/pc/colour_sets.h"

namespace scn {

namespace {
constexpr std::uint8_t kCursorChar = 0xB2;   // dark shade
constexpr std::uint8_t kCursorAttr = Attr(kYellow, kBlack) | kBlinkBit;
}  // namespace

HexCursor::HexCursor(TextScreen& screen, int column, int row)
    : screen_(screen),
      column_(column),
      row_(row),
      saved_char_(screen.ReadCharAt(column, row)),
      saved_attr_(screen.ReadAttrAt(column, row)) {
  const char ch = static_cast<char>(kCursorChar);
  // The initializers above have already read the cell; writing the block any earlier would save
  // the block itself.
  screen_.WriteRawAt(column_, row_, kCursorAttr, std::string_view(&ch, 1));
}

HexCursor::~HexCursor() {
  const char ch = static_cast<char>(saved_char_);
  screen_.WriteRawAt(column_, row_, saved_attr_, std::string_view(&ch, 1));
}

}  // namespace scn
