/*
 * Checks how a PC colour attribute is shown on terminals with sixteen colours, eight colours or
 * none. StyleOf turns the attribute byte into a curses colour pair plus bold, blink, reverse and
 * blank, and the tests run it over whole ranges of attributes to show that pairs stay in range and
 * distinct. Where colours are lacking, the other flags must carry the difference.
 */
#include "consoles/terminal/ncurses_palette.h"

#include <gtest/gtest.h>

#include <set>

#include "screen/text_screen.h"

namespace scn {
namespace {

// The PC has blue in bit 0 and red in bit 2, ANSI the other way round, so those two bits swap and
// the rest stay: 14 (1110) becomes 11 (1011).
TEST(Palette, PcColoursMapToAnsi) {
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(AnsiColour(pc), expected[pc]) << "PC colour " << pc;
}

// Sixteen text colours on eight backgrounds make 128 combinations. Pairs start at 1 because curses
// keeps pair 0 for the terminal's default colours.
TEST(Palette, SixteenColourTerminalsGetOnePairPerCombination) {
  std::set<int> pairs;
  for (int attribute = 0; attribute < 128; ++attribute) {
    const TerminalStyle s = StyleOf(static_cast<std::uint8_t>(attribute), ColourDepth::kSixteen);
    EXPECT_FALSE(s.bold);
    EXPECT_GE(s.pair, 1);
    EXPECT_LT(s.pair, PairCount(ColourDepth::kSixteen));
    pairs.insert(s.pair);
  }
  EXPECT_EQ(pairs.size(), 128u);
  EXPECT_EQ(StyleOf(Attr(14, 1), ColourDepth::kSixteen).pair, SixteenColourPair(11, 4));
}

TEST(Palette, EightColourTerminalsShowBrightColoursBold) {
  const TerminalStyle yellow_on_blue = StyleOf(Attr(14, 1), ColourDepth::kEight);
  EXPECT_TRUE(yellow_on_blue.bold);
  EXPECT_EQ(yellow_on_blue.pair, EightColourPair(3, 4));
  EXPECT_EQ(StyleOf(Attr(7, 0), ColourDepth::kEight).pair, 0);  // the terminal's default pair
  EXPECT_FALSE(StyleOf(Attr(7, 0), ColourDepth::kEight).bold);
  // Bright and plain text share a pair and differ only in bold, so 128 attributes give 8 * 8 = 64
  // pairs.
  std::set<int> pairs;
  for (int attribute = 0; attribute < 128; ++attribute) {
    const TerminalStyle s = StyleOf(static_cast<std::uint8_t>(attribute), ColourDepth::kEight);
    EXPECT_GE(s.pair, 0);
    EXPECT_LT(s.pair, PairCount(ColourDepth::kEight));
    pairs.insert(s.pair);
  }
  EXPECT_EQ(pairs.size(), 64u);
}

// Text hidden by having its background's colour would become readable without colours, so it is
// blanked. Reverse stands in for a background other than black. The blink bit is no part of the
// comparison, as 0x80 shows.
TEST(Palette, WithoutColoursTextInItsBackgroundColourIsBlank) {
  struct Case {
    std::uint8_t attribute;
    bool blank, reverse;
  };
  const Case cases[] = {
      {Attr(0, 0), true, false},   // a window's shadow
      {Attr(1, 1), true, true},    // a solid blue cell stays a solid block
      {Attr(15, 1), false, true},  {Attr(7, 0), false, false},
      {Attr(8, 0), false, false},  // dark grey on black is not black on black
      {0x80, true, false},         // blinking black on black
  };
  for (const Case& c : cases) {
    const TerminalStyle s = StyleOf(c.attribute, ColourDepth::kNone);
    EXPECT_EQ(s.blank, c.blank) << int{c.attribute};
    EXPECT_EQ(s.reverse, c.reverse) << int{c.attribute};
  }
  for (ColourDepth depth : {ColourDepth::kEight, ColourDepth::kSixteen})
    EXPECT_FALSE(StyleOf(Attr(0, 0), depth).blank);  // the colours already hide the text
}

// 142 is 128 + 14. Bit 7 must not reach the pair number, or a blinking cell would change colour.
TEST(Palette, BitSevenBlinks) {
  for (ColourDepth depth : {ColourDepth::kNone, ColourDepth::kEight, ColourDepth::kSixteen}) {
    EXPECT_TRUE(StyleOf(142, depth).blink);
    EXPECT_FALSE(StyleOf(14, depth).blink);
    EXPECT_EQ(StyleOf(142, depth).pair, StyleOf(14, depth).pair);
  }
}

}  // namespace
}  // namespace scn
