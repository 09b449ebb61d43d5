/*
 * Turns the text of a number field into a value and checks it against the field's range, giving
 * back either the value or the message to show.
 */
#include "screen/forms/form_validation.h"

#include <algorithm>
#include <optional>

namespace scn::form {

namespace {
// Digits beyond this cannot be in any range a form uses; the value just stays out of range.
constexpr long kSaturation = 10'000'000;

std::optional<long> ParseWholeNumber(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  // A lone minus sign ends here and is refused.
  if (text.empty()) return std::nullopt;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Limiting at each digit keeps the product small enough for a 32-bit long, however many digits
    // come.
    value = std::min(value * 10 + (c - '0'), kSaturation);
  }
  return negative ? -value : value;
}
}  // namespace

std::string RangeMessage(int min, int max) {
  return "Error value must be in the range " + std::to_string(min) + " to " + std::to_string(max) +
         " - press any key & correct";
}

NumberCheck CheckNumber(std::string_view text, int min, int max) {
  // Empty passes even when the minimum is above 0.
  if (text.empty()) return {true, 0, {}};
  const std::optional<long> value = ParseWholeNumber(text);
  if (!value) return {false, 0, std::string(kInvalidNumberMessage)};
  if (*value < min || *value > max) return {false, *value, RangeMessage(min, max)};
  return {true, *value, {}};
}

}  // namespace scn::form
