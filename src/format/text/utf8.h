#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace scn {

// One character of UTF-8 text: its code point and its length in bytes; length 0 where the bytes
// are no well-formed UTF-8 (overlong forms, surrogates and codes past U+10FFFF included).
struct Utf8Char {
  char32_t code;
  std::size_t length;
};

Utf8Char DecodeUtf8At(std::string_view text, std::size_t at);

// Appends the code point as UTF-8 (one to four bytes).
void AppendUtf8(char32_t code, std::string& out);

}  // namespace scn
