#pragma once
#include <string>
#include <string_view>

namespace scn {

// A file name or path as the screen shows it, one code page 437 cell per character. Each part
// between "/" that is valid UTF-8 shows its own letters where the code page has them ("é" is
// one cell); every other character, and every byte of a part that is not UTF-8 (an old DOS or
// Latin-1 name), shows as the glyph of each of its bytes. Nothing of the name is lost from view
// and no byte reaches the terminal raw.
std::string FileNameText(std::string_view name);

// Any other text from a file (a field's value, a line about one) as cells by the same rule: the
// characters the code page has as their bytes, every other byte as its glyph.
std::string TextCells(std::string_view text);

// The same cells as UTF-8 text, for a line written outside the screen (standard output or error).
std::string FileNameLine(std::string_view name);

}  // namespace scn
