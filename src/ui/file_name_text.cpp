/*
 * Turns a path into code page 437 text, one part between slashes at a time. Each part is judged
 * alone, so one that is not UTF-8 keeps its raw bytes while its neighbours are still converted.
 */
#include "ui/file_name_text.h"

#include <cstdint>

#include "ui/cp437.h"

namespace scn {

namespace {

struct Utf8Char {
  char32_t code;
  std::size_t length;  // 0: the bytes at this place are no UTF-8 character
};

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The character at `at`, refusing overlong forms, surrogates and codes past U+10FFFF.
Utf8Char DecodeAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return {0, 0};
  // Keeps the lead byte's payload bits. For C3 A9 the mask is 0x1F, leaving 3; the loop then makes
  // (3 << 6) | 0x29 = 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(c)) return {0, 0};
    code = (code << 6) | (c & 0x3F);
  }
  // Indexed by length: C0 80 decodes to 0, below the 0x80 that two bytes need, so it is refused as
  // overlong.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return {0, 0};
  return {code, length};
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char c = DecodeAt(text, at);
    if (c.length == 0) return false;
    at += c.length;
  }
  return true;
}

void AppendPart(std::string_view part, std::string& out) {
  if (!IsUtf8(part)) {
    out += part;
    return;
  }
  // The check above guarantees a length of at least 1 here, so the loop always advances.
  for (std::size_t at = 0; at < part.size();) {
    const Utf8Char c = DecodeAt(part, at);
    // ASCII skips the lookup; a character whose lookup gives 0 keeps its UTF-8 bytes.
    const std::uint8_t byte = c.length > 1 ? Cp437ByteOf(c.code) : 0;
    if (byte != 0) out += static_cast<char>(byte);
    else out += part.substr(at, c.length);
    at += c.length;
  }
}

}  // namespace

std::string FileNameText(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t start = 0;;) {
    const std::size_t slash = name.find('/', start);
    // Without another slash the count is npos, which takes the rest of the name.
    AppendPart(name.substr(start, slash == std::string_view::npos ? slash : slash - start), out);
    if (slash == std::string_view::npos) return out;
    out += '/';
    start = slash + 1;
  }
}

std::string FileNameLine(std::string_view name) { return Cp437ToUtf8(FileNameText(name)); }

}  // namespace scn
