#pragma once
#include <string>
#include <string_view>

namespace scn::form {

// The outcome of checking a number field's text: its value, or the message that refuses it.
struct NumberCheck {
  bool valid = false;
  long value = 0;
  std::string message;
};

inline constexpr std::string_view kInvalidNumberMessage =
    "Invalid number - press any key ... and make correction!";
std::string RangeMessage(int min, int max);

// An empty text is 0; otherwise a whole decimal number with an optional leading minus sign that
// lies in min..max.
NumberCheck CheckNumber(std::string_view text, int min, int max);

}  // namespace scn::form
