// The screen as the Win32 console's cells: glyphs through the glyph table, the PC attribute as
// the console's, and only the cells that changed written, each row as one run.
#include "consoles/windows/console_cells.h"

#include <gtest/gtest.h>

namespace scn {
namespace {

// A cell is a code page 437 byte and an attribute. The byte goes through the glyph table, so 0xC9
// becomes a double frame corner and 0 a space; the attribute passes through as it is.
TEST(ConsoleCells, GlyphsAndAttributesAreThePcs) {
  EXPECT_EQ(ConsoleCellOf(Cell{0xC9, 0x1F}), (ConsoleCell{u'\u2554', 0x1F}));
  EXPECT_EQ(ConsoleCellOf(Cell{0x01, 0x07}), (ConsoleCell{u'\u263A', 0x07})) << "a picture glyph, not a control";
  EXPECT_EQ(ConsoleCellOf(Cell{0x00, 0x00}), (ConsoleCell{u' ', 0x00}));
  EXPECT_EQ(ConsoleCellOf(Cell{'A', 0xCE}), (ConsoleCell{u'A', 0xCE})) << "bit 7 kept";
}

TEST(ConsoleFrame, SendsEverythingFirstThenOnlyTheChangedStretchOfEachRow) {
  TextScreen screen;
  ConsoleFrame frame;
  std::vector<ConsoleRun> runs = frame.Changes(screen, 25, 80);
  ASSERT_EQ(runs.size(), 25u);
  EXPECT_EQ(runs[24].row, 24);
  EXPECT_EQ(runs[24].cells.size(), 80u);
  EXPECT_TRUE(frame.Changes(screen, 25, 80).empty()) << "nothing changed";

  // WriteAt counts columns and rows from 1, the runs from 0. The x at column 3 and the y at 10
  // give one run from 2 to 9: eight cells, the six unchanged ones between them included. Colour 14
  // on 1 is attribute 0x1E.
  screen.WriteAt(3, 2, 14, 1, "x");
  screen.WriteAt(10, 2, 14, 1, "y");
  screen.WriteAt(80, 25, 14, 1, "z");
  runs = frame.Changes(screen, 25, 80);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].row, 1);
  EXPECT_EQ(runs[0].first, 2);
  EXPECT_EQ(runs[0].last, 9);
  ASSERT_EQ(runs[0].cells.size(), 8u);
  EXPECT_EQ(runs[0].cells.front(), (ConsoleCell{u'x', 0x1E}));
  EXPECT_EQ(runs[0].cells.back(), (ConsoleCell{u'y', 0x1E}));
  EXPECT_EQ(runs[1].row, 24);
  EXPECT_EQ(runs[1].first, 79);

  // Invalidate makes the frame forget what it sent, so an unchanged screen gives all 25 rows
  // again.
  frame.Invalidate();
  EXPECT_EQ(frame.Changes(screen, 25, 80).size(), 25u);
}

TEST(ConsoleFrame, AConsoleTooSmallGetsWhatFitsAndTheRestLater) {
  TextScreen screen;
  ConsoleFrame frame;
  // Row 20 is below the 10 rows of the first call, so its text must wait for the full-size one.
  screen.WriteAt(1, 20, 15, 0, "hidden");
  std::vector<ConsoleRun> runs = frame.Changes(screen, 10, 40);
  ASSERT_EQ(runs.size(), 10u);
  EXPECT_EQ(runs[9].last, 39);
  frame.Invalidate();  // the window grew
  runs = frame.Changes(screen, 25, 80);
  ASSERT_EQ(runs.size(), 25u);
  EXPECT_EQ(runs[19].cells[0], (ConsoleCell{u'h', 0x0F}));
}

}  // namespace
}  // namespace scn
