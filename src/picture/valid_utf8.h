#pragma once
#include <string>
#include <string_view>

namespace scn::picture {

// The text with every byte that is not part of a well-formed UTF-8 sequence replaced by U+FFFD,
// so a file name in any encoding can be drawn (cairo refuses malformed text).
std::string ValidUtf8(std::string_view text);

}  // namespace scn::picture
