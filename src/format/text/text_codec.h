#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scn {

// A name field's bytes as UTF-8 text: the bytes 0 at its end are dropped (a shorter text is
// padded with them again), 0x01-0x7E stand for themselves (JSON escapes the control bytes),
// 0x7F and above for their code page 437 glyphs; a byte 0 inside the name stays as U+0000.
std::string NameText(std::span<const std::uint8_t> bytes);
// The inverse: the bytes of a text for a field of `width` bytes, or nothing and why not.
std::optional<std::vector<std::uint8_t>> NameBytes(std::string_view utf8, std::size_t width, std::string& why);

// Bytes as lowercase hex digits, two a byte, and back (either case).
std::string HexText(std::span<const std::uint8_t> bytes);
// The same digits written at `out`, which has room for two a byte.
void WriteHexDigits(std::span<const std::uint8_t> bytes, char* out);
std::optional<std::vector<std::uint8_t>> HexBytes(std::string_view text, std::string& why);
// Why `text` is not hex digits, two a byte; empty when it is.
std::string HexDigitsFault(std::string_view text);
// The bytes of hex digits that HexDigitsFault passes, after those `out` holds.
void AppendHexBytes(std::string_view text, std::vector<std::uint8_t>& out);

}  // namespace scn
