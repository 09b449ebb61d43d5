/*
 * Checks how text that may hold broken UTF-8, control characters or bidirectional controls is
 * turned into text fit to show. The first two tests run tables through PrintableText under three
 * policies: hex escapes, a glyph for each byte, and the replacement character. Text that prints is
 * expected back unchanged whichever policy is asked for. The last test covers Excerpt, which
 * shortens a text and spells what does not print as hex escapes.
 */
#include "format/text/printable_text.h"

#include <gtest/gtest.h>

namespace scn {
namespace {

TEST(PrintableText, EachPolicyShowsWhatIsNotPrintedAsItself) {
  struct Case {
    const char* what;
    const char* text;
    // One escape for each source byte, so a two-byte control gives two: U+009B, stored as C2 9B,
    // becomes \xc2\x9b.
    const char* hex;       // diagnostics
    // Each byte of what does not print becomes its code page 437 glyph, written as UTF-8: a lone
    // C3 turns into E2 94 9C. A null leaves this policy unchecked for the row.
    const char* glyphs;    // the editor
    // A well-formed control gives one U+FFFD for the whole character, while broken UTF-8 gives one
    // for each byte: C2 9B leaves one mark, the overlong C0 AF leaves two.
    const char* replaced;  // the picture
  };
  const Case cases[] = {
      {"plain text", "MAP01.SCN: 12 units", "MAP01.SCN: 12 units", "MAP01.SCN: 12 units",
       "MAP01.SCN: 12 units"},
      {"letters beyond ASCII", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD",
       "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD"},
      {"a stray byte", "a\xFFz", "a\\xffz", "a\xC2\xA0z", "a\xEF\xBF\xBDz"},
      {"a character cut short", "a\xC3", "a\\xc3", "a\xE2\x94\x9C", "a\xEF\xBF\xBD"},
      {"an overlong slash", "\xC0\xAF", "\\xc0\\xaf", "\xE2\x94\x94\xC2\xBB", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"an escape sequence", "\x1B[2J", "\\x1b[2J", "\xE2\x86\x90[2J", "\xEF\xBF\xBD[2J"},
      {"tab, newline, DEL", "\t\n\x7F", "\\x09\\x0a\\x7f", "\xE2\x97\x8B\xE2\x97\x99\xE2\x8C\x82",
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      // C1 controls are well-formed UTF-8 and still controls: U+009B is the one-byte CSI.
      {"C1 controls", "\xC2\x9B" "2J\xC2\x85", "\\xc2\\x9b2J\\xc2\\x85", "\xE2\x94\xAC\xC2\xA2" "2J\xE2\x94\xAC\xC3\xA0",
       "\xEF\xBF\xBD" "2J\xEF\xBF\xBD"},
      // The bidirectional embeddings, overrides and isolates; their neighbours print.
      {"right-to-left override", "x\xE2\x80\xAEnacs.exe", "x\\xe2\\x80\\xaenacs.exe",
       "x\xCE\x93\xC3\x87\xC2\xAB" "nacs.exe", "x\xEF\xBF\xBDnacs.exe"},
      {"every bidi control", "\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9",
       "\\xe2\\x80\\xaa\\xe2\\x80\\xab\\xe2\\x80\\xac\\xe2\\x80\\xad\\xe2\\x81\\xa6\\xe2\\x81\\xa7\\xe2\\x81\\xa8\\xe2\\x81\\xa9",
       nullptr, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"the bidi controls' neighbours", "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
       "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA", "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
       "\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
      {"no-break space and the first letters past C1", "\xC2\xA0\xC2\xA1", "\xC2\xA0\xC2\xA1", "\xC2\xA0\xC2\xA1",
       "\xC2\xA0\xC2\xA1"},
      {"empty", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PrintableText(c.text, Unprintable::kHexEscapes), c.hex);
    EXPECT_EQ(PrintableText(c.text), c.hex);  // diagnostics' own
    if (c.glyphs) {
      EXPECT_EQ(PrintableText(c.text, Unprintable::kByteGlyphs), c.glyphs);
    }
    EXPECT_EQ(PrintableText(c.text, Unprintable::kReplacement), c.replaced);
  }
}

// Every character of Unicode's Bidi_Control property, between letters, and the characters on
// either side of each run of them, which print as themselves.
TEST(PrintableText, EveryBidiControlIsShownByItsBytesItsNeighboursAsThemselves) {
  struct Case {
    const char* what;
    const char* utf8;
    const char* hex;
  };
  const Case controls[] = {
      {"U+061C arabic letter mark", "\xD8\x9C", "\\xd8\\x9c"},
      {"U+200E left-to-right mark", "\xE2\x80\x8E", "\\xe2\\x80\\x8e"},
      {"U+200F right-to-left mark", "\xE2\x80\x8F", "\\xe2\\x80\\x8f"},
      {"U+202A left-to-right embedding", "\xE2\x80\xAA", "\\xe2\\x80\\xaa"},
      {"U+202B right-to-left embedding", "\xE2\x80\xAB", "\\xe2\\x80\\xab"},
      {"U+202C pop directional formatting", "\xE2\x80\xAC", "\\xe2\\x80\\xac"},
      {"U+202D left-to-right override", "\xE2\x80\xAD", "\\xe2\\x80\\xad"},
      {"U+202E right-to-left override", "\xE2\x80\xAE", "\\xe2\\x80\\xae"},
      {"U+2066 left-to-right isolate", "\xE2\x81\xA6", "\\xe2\\x81\\xa6"},
      {"U+2067 right-to-left isolate", "\xE2\x81\xA7", "\\xe2\\x81\\xa7"},
      {"U+2068 first strong isolate", "\xE2\x81\xA8", "\\xe2\\x81\\xa8"},
      {"U+2069 pop directional isolate", "\xE2\x81\xA9", "\\xe2\\x81\\xa9"},
  };
  for (const Case& c : controls) {
    SCOPED_TRACE(c.what);
    const std::string text = std::string("a") + c.utf8 + "b";
    EXPECT_EQ(PrintableText(text), std::string("a") + c.hex + "b");
    EXPECT_EQ(PrintableText(text, Unprintable::kReplacement), "a\xEF\xBF\xBD" "b");
    // The table lists no glyphs, so the result is checked by its properties: the raw control is
    // gone, both letters still stand at the ends, and the text has grown. It must grow because a
    // byte from 80 up becomes a glyph of at least two UTF-8 bytes; E2 80 AE goes from three bytes
    // to six.
    const std::string glyphs = PrintableText(text, Unprintable::kByteGlyphs);
    EXPECT_EQ(glyphs.find(c.utf8), std::string::npos) << "shown raw";
    EXPECT_TRUE(glyphs.starts_with("a") && glyphs.ends_with("b") && glyphs.size() > text.size()) << glyphs;
  }
  // U+061B, U+061D, U+200D, U+2010, U+2029, U+202F, U+2065 and U+206A. A range that reaches one
  // code point too far would change one of them.
  const char* const neighbours[] = {"\xD8\x9B", "\xD8\x9D", "\xE2\x80\x8D", "\xE2\x80\x90",
                                    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\xA5", "\xE2\x81\xAA"};
  for (const char* n : neighbours)
    for (const Unprintable policy : {Unprintable::kHexEscapes, Unprintable::kByteGlyphs, Unprintable::kReplacement})
      EXPECT_EQ(PrintableText(n, policy), n);
}

TEST(PrintableText, AnExcerptIsCutAfterFortyBytesBetweenCharacters) {
  // Exactly forty bytes is still the whole text, so no dots are added.
  EXPECT_EQ(Excerpt(std::string(40, 'a')), std::string(40, 'a'));
  EXPECT_EQ(Excerpt(std::string(41, 'a')), std::string(40, 'a') + "...");
  // A two-byte letter across the cut is left out whole, never halved into an escape.
  EXPECT_EQ(Excerpt(std::string(39, 'a') + "\xC3\xA9zz"), std::string(39, 'a') + "...");
  // The forty bytes are counted in the source, before escaping: the escape byte is the fortieth
  // and stays, though its spelling takes four characters.
  EXPECT_EQ(Excerpt(std::string(39, 'a') + "\x1B" "zz"), std::string(39, 'a') + "\\x1b...");
}

}  // namespace
}  // namespace scn
