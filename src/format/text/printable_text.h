#pragma once
#include <string>
#include <string_view>

namespace scn {

// How text from a file, a file name or an argument is made printable, one policy per kind of
// output. What is never shown as itself: bytes that are no well-formed UTF-8, control characters
// (C0, DEL and C1), and the bidirectional controls (U+061C, U+200E, U+200F, U+202A-U+202E,
// U+2066-U+2069: marks, embeddings, overrides, isolates), which can make a line read otherwise
// than it says.
enum class Unprintable {
  kHexEscapes,   // \xHH for each of its bytes: diagnostics, which stay plain text to grep
  kByteGlyphs,   // the code page 437 glyph of each of its bytes: the editor, where every byte shows
  kReplacement,  // one U+FFFD for it (for each stray byte): the picture, where a name is drawn to be read
};

bool IsPrintableCharacter(char32_t code);

// The text as UTF-8 in which every character is printable.
std::string PrintableText(std::string_view text, Unprintable shown_as);

// As diagnostics print text: hex escapes.
inline std::string PrintableText(std::string_view text) {
  return PrintableText(text, Unprintable::kHexEscapes);
}

// A value as a message quotes it: printable, and cut after its first 40 bytes with "...".
std::string Excerpt(std::string_view text);

}  // namespace scn
