/*
 * Converts name fields between code page 437 bytes and UTF-8, and plain bytes to and from hex
 * digits. HexBytes has HexDigitsFault judge the whole text before AppendHexBytes decodes it
 * unchecked, and a caller using those two directly must keep that order. Reasons for a failure are
 * phrases starting with a verb, so that the caller can put the name of the value in front.
 */
#include "format/text/text_codec.h"

#include <array>

#include "format/text/cp437.h"
#include "format/text/utf8.h"

namespace scn {

namespace {

// ASCII stands for itself; other letters are the upper half's glyphs (or the house at 0x7F).
std::optional<std::uint8_t> ByteOfGlyph(char32_t u) {
  if (u < 0x7F) return static_cast<std::uint8_t>(u);
  const std::uint8_t b = Cp437ByteOf(u);
  // Refuses 0, for no match, and also the glyphs of low bytes: NameText writes those bytes as
  // themselves, so a glyph accepted here would not come back as the same text.
  if (b >= 0x7F) return b;
  return std::nullopt;
}

constexpr char kHexDigits[] = "0123456789abcdef";

// Each byte's value as a hex digit, or 0x10 for none; looked up, as a file's trailing bytes can
// be hundreds of megabytes of digits.
constexpr std::array<std::uint8_t, 256> kHexValues = [] {
  std::array<std::uint8_t, 256> values{};
  // 0x10 lies outside the four bits a digit can use, so it stays visible when values are ORed
  // together.
  values.fill(0x10);
  for (int d = 0; d < 10; ++d) values['0' + d] = static_cast<std::uint8_t>(d);
  for (int d = 0; d < 6; ++d) values['a' + d] = values['A' + d] = static_cast<std::uint8_t>(10 + d);
  return values;
}();
std::uint8_t HexValue(char c) { return kHexValues[static_cast<unsigned char>(c)]; }

}  // namespace

std::string NameText(std::span<const std::uint8_t> bytes) {
  std::size_t end = bytes.size();
  while (end > 0 && bytes[end - 1] == 0) --end;
  std::string out;
  for (std::size_t i = 0; i < end; ++i) {
    const std::uint8_t b = bytes[i];
    AppendUtf8(b < 0x7F ? char32_t{b} : Cp437ToUnicode(b), out);
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> NameBytes(std::string_view utf8, std::size_t width, std::string& why) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Char d = DecodeUtf8At(utf8, i);
    const std::optional<std::uint8_t> byte = d.length ? ByteOfGlyph(d.code) : std::nullopt;
    if (!byte) {
      why = d.length ? "holds a character that code page 437 lacks" : "holds bytes that are no UTF-8";
      return std::nullopt;
    }
    bytes.push_back(*byte);
    i += d.length;
  }
  // Compares code page bytes, not UTF-8 bytes: "é" takes two bytes in the text but one in the
  // field.
  if (bytes.size() > width) {
    why = "is " + std::to_string(bytes.size()) + " characters long; the field holds " + std::to_string(width);
    return std::nullopt;
  }
  bytes.resize(width, 0);
  return bytes;
}

void WriteHexDigits(std::span<const std::uint8_t> bytes, char* out) {
  for (const std::uint8_t b : bytes) {
    *out++ = kHexDigits[b >> 4];
    *out++ = kHexDigits[b & 15];
  }
}

std::string HexText(std::span<const std::uint8_t> bytes) {
  // Sized in advance, because WriteHexDigits writes through a bare pointer and neither grows the
  // string nor ends it with a 0.
  std::string out(bytes.size() * 2, '0');
  WriteHexDigits(bytes, out.data());
  return out;
}

std::string HexDigitsFault(std::string_view text) {
  if (text.size() % 2 != 0) return "has an odd number of hex digits";
  std::uint8_t any = 0;
  for (const char c : text) any |= HexValue(c);
  // One test covers the whole text: "1g" gives 0x01 | 0x10 = 0x11, which still has the bit set.
  if (any & 0x10) return "holds a character that is no hex digit";
  return {};
}

void AppendHexBytes(std::string_view text, std::vector<std::uint8_t>& out) {
  const std::size_t start = out.size();
  out.resize(start + text.size() / 2);
  // The first digit of a pair is the high half: "4f" gives 4 << 4 | 15 = 0x4F.
  for (std::size_t i = 0; i < text.size() / 2; ++i)
    out[start + i] = static_cast<std::uint8_t>(HexValue(text[2 * i]) << 4 | HexValue(text[2 * i + 1]));
}

std::optional<std::vector<std::uint8_t>> HexBytes(std::string_view text, std::string& why) {
  // Overwrites what the caller had in `why`, leaving it empty on success; NameBytes touches it
  // only on failure.
  why = HexDigitsFault(text);
  if (!why.empty()) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  AppendHexBytes(text, bytes);
  return bytes;
}

}  // namespace scn
