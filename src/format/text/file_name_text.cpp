/*
 * Turns names and other file text into code page 437 cells. A name is split at its slashes and
 * each part is judged alone, so one part that is not UTF-8 leaves the letters of its neighbours
 * readable. Text that is not a name goes through the same step as a single part.
 */
#include "format/text/file_name_text.h"

#include <cstdint>

#include "format/text/cp437.h"
#include "format/text/printable_text.h"
#include "format/text/utf8.h"

namespace scn {

namespace {

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char c = DecodeUtf8At(text, at);
    if (c.length == 0) return false;
    at += c.length;
  }
  return true;
}

// UTF-8 text as cells: a character the code page has is its byte; any other, the glyphs of its bytes.
void AppendCells(std::string_view utf8, std::string& out) {
  // Relies on valid UTF-8: a length of 0 would never advance `at`.
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Char c = DecodeUtf8At(utf8, at);
    // One-byte characters skip the lookup and are copied as they are; "é", two bytes long, becomes
    // the single byte 0x82.
    const std::uint8_t byte = c.length > 1 ? Cp437ByteOf(c.code) : 0;
    if (byte != 0) out += static_cast<char>(byte);
    else out += utf8.substr(at, c.length);
    at += c.length;
  }
}

void AppendPart(std::string_view part, std::string& out) {
  if (IsUtf8(part)) AppendCells(PrintableText(part, Unprintable::kByteGlyphs), out);
  else out += part;  // each byte shows as its glyph
}

}  // namespace

std::string FileNameText(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t start = 0;;) {
    const std::size_t slash = name.find('/', start);
    // With no slash left, npos as the length takes the rest.
    AppendPart(name.substr(start, slash == std::string_view::npos ? slash : slash - start), out);
    if (slash == std::string_view::npos) return out;
    out += '/';
    start = slash + 1;
  }
}

std::string TextCells(std::string_view text) {
  std::string out;
  AppendPart(text, out);
  return out;
}

std::string FileNameLine(std::string_view name) { return Cp437ToUtf8(FileNameText(name)); }

}  // namespace scn
