/*
 * Checks the mapping from code page 437 bytes to Unicode in three ways: against fixed anchors,
 * against the system's iconv, and by the rule that no byte may become a control character. The
 * last test carries that rule through to the UTF-8 conversion, where an escape byte has to come
 * out as an arrow.
 */
#include "format/text/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace scn {
namespace {

TEST(Cp437, UpperHalfMatchesTheStandardCodePage) {
  // A few anchors across the upper half: accents, box drawing, Greek, symbols.
  struct Case {
    std::uint8_t code;
    char32_t glyph;
  };
  for (const Case& c : {Case{0x80, 0x00C7}, Case{0x9B, 0x00A2}, Case{0xB0, 0x2591},
                        Case{0xB3, 0x2502}, Case{0xBA, 0x2551}, Case{0xC9, 0x2554},
                        Case{0xCD, 0x2550}, Case{0xDB, 0x2588}, Case{0xE1, 0x00DF},
                        Case{0xEC, 0x221E}, Case{0xF8, 0x00B0}, Case{0xFA, 0x00B7},
                        Case{0xFE, 0x25A0}, Case{0xFF, 0x00A0}})
    EXPECT_EQ(Cp437ToUnicode(c.code), c.glyph) << int(c.code);
}

// The C library's own code page 437 converter is the reference for the printable codes.
TEST(Cp437, PrintableCodesMatchTheSystemConverter) {
  iconv_t converter = iconv_open("UTF-32LE", "CP437");
  if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP437 converter here";
  // Codes below 0x20 are left out, as they are pictures here and controls in iconv.
  for (int code = 0x20; code < 0x100; ++code) {
    if (code == 0x7F) continue;  // a control code there, the house glyph here
    char in = static_cast<char>(code);
    unsigned char out[4] = {};
    char* in_ptr = &in;
    char* out_ptr = reinterpret_cast<char*>(out);
    // iconv moves the pointers and lowers the counts as it converts, so all four are set afresh
    // for each code.
    std::size_t in_left = 1, out_left = sizeof out;
    ASSERT_NE(iconv(converter, &in_ptr, &in_left, &out_ptr, &out_left), static_cast<std::size_t>(-1));
    // Lowest byte first, as UTF-32LE stores it. The top byte is widened before the shift so that
    // it cannot run into the sign bit of an int.
    const char32_t expected = out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(code)), expected) << "code " << code;
  }
  iconv_close(converter);
}

TEST(Cp437, ControlCodesArePictureGlyphsNeverControls) {
  EXPECT_EQ(Cp437ToUnicode(0x18), U'\u2191');
  EXPECT_EQ(Cp437ToUnicode(0x19), U'\u2193');
  EXPECT_EQ(Cp437ToUnicode(0x1B), U'\u2190');
  EXPECT_EQ(Cp437ToUnicode(0x7F), U'\u2302');
  for (int code = 0; code < 256; ++code) {
    const char32_t g = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    // Rules out the C0 controls, DEL and the C1 range; 0xA0 is just outside and is what code 0xFF
    // maps to.
    EXPECT_FALSE(g < 0x20 || (g >= 0x7F && g < 0xA0)) << code;
  }
}

TEST(Cp437, Utf8OfAnEscapeByteHoldsNoEscape) {
  // The length is given in full: a, the escape byte, then [2Jb make 6. The escape becomes U+2190,
  // in UTF-8 E2 86 90.
  const std::string out = Cp437ToUtf8(std::string("a\x1b[2Jb", 6));
  EXPECT_EQ(out.find('\x1b'), std::string::npos);
  EXPECT_EQ(out, "a\xE2\x86\x90[2Jb");
}

}  // namespace
}  // namespace scn
