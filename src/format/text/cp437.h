#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace scn {

// The glyph table: every byte a cell can hold has a printable Unicode glyph, so no byte of a
// file or a file name ever reaches the terminal raw.
char32_t Cp437ToUnicode(std::uint8_t code);
// The code page byte showing `code` (1..255; a space is 32), or 0 when the code page has none.
std::uint8_t Cp437ByteOf(char32_t code);
std::string Cp437ToUtf8(std::string_view text);

}  // namespace scn
