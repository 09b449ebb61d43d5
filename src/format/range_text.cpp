#include "format/range_text.h"

#include <charconv>
#include <string_view>

namespace scn {

namespace {

// Spelled in place: check writes one for each value a random file holds out of range.
char* PutNumber(char* at, unsigned value) { return std::to_chars(at, at + 10, value).ptr; }

char* PutText(char* at, std::string_view text) { return text.copy(at, text.size()) + at; }

char* PutRange(char* at, unsigned min, unsigned max) { return PutNumber(PutText(PutNumber(at, min), ".."), max); }

}  // namespace

std::string RangeText(unsigned min, unsigned max) {
  char text[32];
  return std::string(text, PutRange(text, min, max));
}

std::string OutsideRangeText(unsigned value, unsigned min, unsigned max) {
  std::string text;
  AppendOutsideRangeText(text, value, min, max);
  return text;
}

void AppendOutsideRangeText(std::string& text, unsigned value, unsigned min, unsigned max) {
  char spelled[64];
  text.append(spelled, PutRange(PutText(PutNumber(spelled, value), " is outside "), min, max));
}

}  // namespace scn
