#include "format/text/file_name_text.h"

#include <gtest/gtest.h>

namespace scn {
namespace {

TEST(FileNameText, UnicodeNamesShowTheirLettersOtherBytesTheirGlyphs) {
  struct Case {
    const char* name;
    const char* shown;  // code page 437 cells
  };
  const Case cases[] = {
      {"MAP01.SCN", "MAP01.SCN"},
      {"\xC3\x89p\xC3\xA9" "e_de_l\xC3\xA0.scn", "\x90p\x82" "e_de_l\x85.scn"},  // Épée_de_là
      {"stra\xC3\x9F" "e \xE2\x82\xAC.scn", "stra\xE1" "e \xE2\x82\xAC.scn"},  // no euro sign in 437
      {"\xE4\xB8\xAD.scn", "\xE4\xB8\xAD.scn"},                               // nor CJK
      {"\xE9t\xE9.scn", "\xE9t\xE9.scn"},               // Latin-1: not UTF-8, each byte its glyph
      {"\xC3\xA9t\xE9.scn", "\xC3\xA9t\xE9.scn"},       // half UTF-8 is not UTF-8
      {"\xC0\xAF.scn", "\xC0\xAF.scn"},                 // an overlong "/"
      {"\xED\xA0\x80.scn", "\xED\xA0\x80.scn"},         // a surrogate
      {"\xC3", "\xC3"},                                 // cut inside a character
      {"\x1B[2J\t.scn", "\x1B[2J\t.scn"},               // control bytes stay bytes for the glyphs
      {"\xC2\x9B" "2J.scn", "\xC2\x9B" "2J.scn"},          // so does a C1 control, UTF-8 as it is
      {"x\xE2\x80\xAEnacs.scn", "x\xE2\x80\xAEnacs.scn"},  // and a right-to-left override
      {"/home/jos\xC3\xA9/\xE9t\xE9.scn", "/home/jos\x82/\xE9t\xE9.scn"},  // each part on its own
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FileNameText(c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace scn
