/*
 * Reads a number's decimal text into a sign, a whole part and flags, without passing through
 * floating point. ReadJsonNumber splits off sign, integer and fraction digits, and the exponent
 * then only moves the decimal point within that one row of digits. Digits before the point build
 * the magnitude; a nonzero digit after it makes the number not whole.
 */
#include "interchange/json/json_number.h"

#include <algorithm>
#include <cstddef>

namespace scn {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TakeDigits(std::string_view& text) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  const std::string_view digits = text.substr(0, n);
  text.remove_prefix(n);
  return digits;
}

// An exponent far past any digit count stands for all of them: kept within this bound.
constexpr std::int64_t kFarthestExponent = std::int64_t{1} << 40;

// Works on its own copy of the view, so the caller's token stays as it was. Text without a leading
// e or E counts as exponent 0.
std::int64_t Exponent(std::string_view text) {
  if (text.empty() || (text[0] != 'e' && text[0] != 'E')) return 0;
  text.remove_prefix(1);
  const bool minus = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  std::int64_t exponent = 0;
  // Capping at each step keeps the product far below the 64-bit limit, however many digits follow.
  for (const char c : TakeDigits(text)) exponent = std::min(exponent * 10 + (c - '0'), kFarthestExponent);
  return minus ? -exponent : exponent;
}

}  // namespace

JsonNumber ReadJsonNumber(std::string_view token) {
  const bool minus = !token.empty() && token[0] == '-';
  if (minus) token.remove_prefix(1);
  const std::string_view integer = TakeDigits(token);
  std::string_view fraction;
  if (!token.empty() && token[0] == '.') {
    token.remove_prefix(1);
    fraction = TakeDigits(token);
  }
  // The digits of integer and fraction as one row; the decimal point falls before `point`.
  const auto digit = [&](std::int64_t i) {
    const auto at = static_cast<std::size_t>(i);
    return at < integer.size() ? integer[at] : fraction[at - integer.size()];
  };
  const auto count = static_cast<std::int64_t>(integer.size() + fraction.size());
  const std::int64_t point = static_cast<std::int64_t>(integer.size()) + Exponent(token);

  // For 12.50e1 the row is 1250 and the point is 3; the last nonzero digit is at 2, so the number
  // is whole: 125.
  std::int64_t first = 0, last = count - 1;  // the first and last digit that is not 0
  while (first < count && digit(first) == '0') ++first;
  while (last >= first && digit(last) == '0') --last;
  JsonNumber number;
  if (first == count) return number;  // 0, however written
  number.negative = minus;
  number.whole = last < point;
  // This also bounds the loop below, which an exponent near the cap would otherwise keep running.
  if (point - first > 20) {  // 10^20 > UINT64_MAX
    number.huge = true;
    number.magnitude = UINT64_MAX;
    return number;
  }
  for (std::int64_t i = first; i < point; ++i) {
    const unsigned d = i < count ? static_cast<unsigned>(digit(i) - '0') : 0;
    // Tested before multiplying, as the product could wrap: after 1844674407370955161 a 5 still
    // fits, a 6 does not.
    if (number.magnitude > (UINT64_MAX - d) / 10) {
      number.huge = true;
      number.magnitude = UINT64_MAX;
      return number;
    }
    number.magnitude = number.magnitude * 10 + d;
  }
  return number;
}

}  // namespace scn
