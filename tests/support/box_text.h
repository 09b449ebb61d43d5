#pragma once
#include <string>

#include "screen_text.h"
#include "screen/text_screen.h"

namespace scn::test {

// The rows of a box from `top` to `bottom`, each cut to the box's inside and trimmed, joined
// by " | ": what the user reads in it.
inline std::string BoxText(const TextScreen& s, int left, int top, int right, int bottom) {
  std::string out;
  for (int row = top; row <= bottom; ++row) {
    std::string line = TextAt(s, left + 1, row, right - left - 1);
    const auto first = line.find_first_not_of(' ');
    const auto last = line.find_last_not_of(' ');
    line = first == std::string::npos ? "" : line.substr(first, last - first + 1);
    if (!out.empty()) out += " | ";
    out += line;
  }
  return out;
}

}  // namespace scn::test

namespace scn::test {

// The text of the double-framed box whose top frame lies on `top` (its first top-left corner
// there), without its title and closing rows.
inline std::string FramedBoxText(const TextScreen& s, int top) {
  int left = 1;
  while (left <= 80 && s.ReadCharAt(left, top) != 201) ++left;
  int right = left + 1;
  while (right <= 80 && s.ReadCharAt(right, top) != 187) ++right;
  int bottom = top + 1;
  while (bottom <= s.Rows() && s.ReadCharAt(left, bottom) != 200) ++bottom;
  if (left > 80 || right > 80 || bottom > s.Rows()) return "(no box)";
  return BoxText(s, left, top + 1, right, bottom - 1);
}

}  // namespace scn::test
