// A JSON number is read from its decimal text exactly: whole or not, its sign and its whole part,
// however far past what a double or a 64-bit integer holds.
#include <gtest/gtest.h>

#include "interchange/json/json_number.h"

namespace scn {
namespace {

// Calls the number reader directly on tokens and compares each part of its answer, then checks the
// range test built on those parts. The tokens shift the decimal point both ways, sit on either
// side of the 64-bit limit and carry exponents too long for an integer.
TEST(JsonNumber, IsReadExactlyFromItsText) {
  const std::string digits400(400, '7');
  const struct {
    std::string token;
    // Zero is not negative even when written -0, but -0.25 is, though its whole part is 0. Only
    // huge tells 18446744073709551616 from 18446744073709551615, as both give the same magnitude.
    bool whole, negative, huge;
    // The whole part without sign or fraction, held at UINT64_MAX when huge: 123.450e1 is 1234.5
    // and gives 1234.
    std::uint64_t magnitude;
  } cases[] = {
      {"0", true, false, false, 0},
      {"-0", true, false, false, 0},
      {"-0.0e-5", true, false, false, 0},
      {"1.0", true, false, false, 1},
      {"1e1", true, false, false, 10},
      {"1E+1", true, false, false, 10},
      {"0.5e1", true, false, false, 5},
      {"123.450e2", true, false, false, 12345},
      {"10e-1", true, false, false, 1},
      {"65535", true, false, false, 65535},
      {"-1", true, true, false, 1},
      {"1.5", false, false, false, 1},
      {"123.450e1", false, false, false, 1234},
      {"-0.25", false, true, false, 0},
      {"1e-400", false, false, false, 0},
      {"1.0000000000000000000001", false, false, false, 1},  // a double would say 1
      {"18446744073709551615", true, false, false, UINT64_MAX},
      {"18446744073709551616", true, false, true, UINT64_MAX},
      {"1.8446744073709552e+19", true, false, true, UINT64_MAX},
      {"1e999", true, false, true, UINT64_MAX},
      {"1.8e308", true, false, true, UINT64_MAX},
      {"-1e999", true, true, true, UINT64_MAX},
      {"1e99999999999999999999999", true, false, true, UINT64_MAX},
      {"1e-99999999999999999999999", false, false, false, 0},
      {digits400, true, false, true, UINT64_MAX},
      {digits400 + ".5", false, false, true, UINT64_MAX},
      {"0." + digits400 + "e400", true, false, true, UINT64_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token.substr(0, 40));
    const JsonNumber n = ReadJsonNumber(c.token);
    EXPECT_EQ(n.whole, c.whole);
    EXPECT_EQ(n.negative, c.negative);
    EXPECT_EQ(n.huge, c.huge);
    EXPECT_EQ(n.magnitude, c.magnitude);
  }
}

// The last check needs huge: the magnitude of 1e999 is UINT64_MAX, which alone would pass that
// limit.
TEST(JsonNumber, TakesOnlyWholeNumbersWithinItsRange) {
  EXPECT_TRUE(ReadJsonNumber("255.0").WholeUpTo(255));
  EXPECT_TRUE(ReadJsonNumber("-0").WholeUpTo(0));
  EXPECT_FALSE(ReadJsonNumber("256").WholeUpTo(255));
  EXPECT_FALSE(ReadJsonNumber("-1").WholeUpTo(255));
  EXPECT_FALSE(ReadJsonNumber("0.5").WholeUpTo(255));
  EXPECT_FALSE(ReadJsonNumber("1e999").WholeUpTo(UINT64_MAX));
}

}  // namespace
}  // namespace scn
