#pragma once
#include <string>

namespace scn {

// "0..44": a range as the messages and the format reference write it.
std::string RangeText(unsigned min, unsigned max);

// "47 is outside 0..44".
std::string OutsideRangeText(unsigned value, unsigned min, unsigned max);
// The same at the end of `text`.
void AppendOutsideRangeText(std::string& text, unsigned value, unsigned min, unsigned max);

}  // namespace scn
