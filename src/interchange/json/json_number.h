#pragma once
#include <cstdint>
#include <string_view>

namespace scn {

// A JSON number as its decimal text says, exactly: JSON has one number type, so 1.0, 1e1 and -0
// are the whole numbers 1, 10 and 0, and 1e-400 is no whole number though no double tells it
// from 0.
struct JsonNumber {
  bool whole = true;             // nothing after the decimal point once the exponent is applied
  bool negative = false;         // below 0 (-0 is 0)
  std::uint64_t magnitude = 0;   // the whole part without its sign, at most UINT64_MAX
  bool huge = false;             // the whole part is past UINT64_MAX (1e999, 400 digits)

  // The number when it is whole and within 0..max.
  bool WholeUpTo(std::uint64_t max) const { return whole && !negative && !huge && magnitude <= max; }
};

// `token` as JSON writes a number (-?int(.frac)?([eE][+-]?exp)?); any other text reads as what
// its digits say, without fault.
JsonNumber ReadJsonNumber(std::string_view token);

}  // namespace scn
