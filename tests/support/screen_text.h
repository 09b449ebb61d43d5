#pragma once
#include <string>

#include "screen/text_screen.h"

namespace scn::test {

// The characters of `length` cells from (column, row), as bytes.
inline std::string TextAt(const TextScreen& s, int column, int row, int length) {
  std::string out;
  for (int i = 0; i < length; ++i) out += static_cast<char>(s.ReadCharAt(column + i, row));
  return out;
}

// A whole row, trailing blanks kept.
inline std::string RowText(const TextScreen& s, int row) { return TextAt(s, 1, row, 80); }

// True when every cell of the text has the given attribute.
inline bool AttrRun(const TextScreen& s, int column, int row, int length, std::uint8_t attr) {
  for (int i = 0; i < length; ++i)
    if (s.ReadAttrAt(column + i, row) != attr) return false;
  return true;
}

}  // namespace scn::test
