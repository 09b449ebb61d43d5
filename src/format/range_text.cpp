#include "format/range_text.h"

namespace scn {

std::string RangeText(unsigned min, unsigned max) { return std::to_string(min) + ".." + std::to_string(max); }

std::string OutsideRangeText(unsigned value, unsigned min, unsigned max) {
  return std::to_string(value) + " is outside " + RangeText(min, max);
}

}  // namespace scn
