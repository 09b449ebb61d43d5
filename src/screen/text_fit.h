#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace scn {

// Texts fitted into a number of cells. Bytes are kept as they are (code page 437).

// The end of the text, with "..." in front when it had to be shortened: paths keep their name.
std::string FitKeepingEnd(std::string_view text, std::size_t width);
// The start of the text, its last cell the marker when it had to be shortened.
std::string FitKeepingStart(std::string_view text, std::size_t width, char marker);
// The text broken into lines of at most `width` at blanks; a word longer than a line is cut.
std::vector<std::string> WrapWords(std::string_view text, std::size_t width);

}  // namespace scn
