#include "format/text/printable_text.h"

#include "format/text/cp437.h"
#include "format/text/utf8.h"

namespace scn {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
// unsigned, they fail the second.
bool IsPlainAscii(char c) { return c >= 0x20 && c < 0x7F; }

// Unicode's Bidi_Control characters, first and last of each run: the Arabic letter mark, the
// left-to-right and right-to-left marks, the embeddings and overrides, and the isolates.
struct CodeRange {
  char32_t first, last;
};
constexpr CodeRange kBidiControls[] = {{0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}};

bool IsBidiControl(char32_t code) {
  for (const CodeRange& r : kBidiControls)
    if (code >= r.first && code <= r.last) return true;
  return false;
}

// What shows for a character that is not printed as itself (or for one stray byte).
void AppendShown(std::string_view unprintable, Unprintable shown_as, std::string& out) {
  // For example U+202E, the bytes E2 80 AE, becomes \xe2\x80\xae, three glyphs, or a single
  // U+FFFD.
  switch (shown_as) {
    case Unprintable::kHexEscapes:
      for (const char c : unprintable) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += kHexDigits[byte >> 4];
        out += kHexDigits[byte & 15];
      }
      return;
    case Unprintable::kByteGlyphs:
      for (const char c : unprintable) AppendUtf8(Cp437ToUnicode(static_cast<unsigned char>(c)), out);
      return;
    case Unprintable::kReplacement: AppendUtf8(kReplacementCharacter, out); return;
  }
}

}  // namespace

bool IsPrintableCharacter(char32_t code) {
  const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
  return !control && !IsBidiControl(code);
}

std::string PrintableText(std::string_view text, Unprintable shown_as) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // Printable ASCII, nearly every message, is taken a run at a time.
    std::size_t plain = i;
    while (plain < text.size() && IsPlainAscii(text[plain])) ++plain;
    if (plain > i) {
      out.append(text.substr(i, plain - i));
      i = plain;
      continue;
    }
    const Utf8Char d = DecodeUtf8At(text, i);
    if (d.length > 0 && IsPrintableCharacter(d.code)) {
      out.append(text.substr(i, d.length));
      i += d.length;
      continue;
    }
    const std::size_t length = d.length > 0 ? d.length : 1;
    AppendShown(text.substr(i, length), shown_as, out);
    i += length;
  }
  return out;
}

std::string Excerpt(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  if (text.size() <= kLongest) return PrintableText(text);
  // text[cut] is the first byte left out; while it is a continuation byte, the cut moves back. A
  // two-byte character at 39 and 40 gives a cut of 39.
  std::size_t cut = kLongest;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return PrintableText(text.substr(0, cut)) + "...";
}

}  // namespace scn
