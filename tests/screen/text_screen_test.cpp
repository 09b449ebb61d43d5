/*
 * Checks TextScreen through its own reads: writing, centring, boxes and fills with their clipping
 * at the edges, then the slots that save and restore a screen, and the switch between 25 and 50
 * rows. Columns and rows count from 1. Where a test must show that nothing else changed, it copies
 * the screen first and compares the two with SameView.
 */
#include "screen/text_screen.h"

#include <gtest/gtest.h>

#include "support/screen_text.h"

namespace scn {
namespace {

using test::TextAt;

// Two rules meet here. A text is first cut to 80 characters, so the last 5 of 85 do not reach row
// 2; what remains may still run past column 80, so "abcdef" from column 78 puts "def" on the next
// row.
TEST(TextScreen, WriteAtCutsAt80AndRunsIntoTheNextRow) {
  TextScreen s;
  s.WriteAt(1, 1, 15, 1, std::string(85, 'x'));
  EXPECT_EQ(TextAt(s, 1, 1, 80), std::string(80, 'x'));
  EXPECT_EQ(s.ReadCharAt(1, 2), ' ');

  s.WriteAt(78, 3, 14, 0, "abcdef");
  EXPECT_EQ(TextAt(s, 78, 3, 3), "abc");
  EXPECT_EQ(TextAt(s, 1, 4, 3), "def");
  EXPECT_EQ(s.ReadAttrAt(2, 4), Attr(14, 0));
}

TEST(TextScreen, WriteAtNeverLeavesTheScreen) {
  TextScreen s;
  const TextScreen before = s;
  // Only two cells are left on the last row, and "cdef" is dropped. Rows 26 and 0 take nothing, so
  // the screen must equal one on which just "ab" was written.
  s.WriteAt(79, 25, 15, 1, "abcdef");
  EXPECT_EQ(TextAt(s, 79, 25, 2), "ab");
  s.WriteAt(1, 26, 15, 1, "zz");
  s.WriteAt(1, 0, 15, 1, "zz");
  TextScreen expected = before;
  expected.WriteAt(79, 25, 15, 1, "ab");
  EXPECT_TRUE(s.SameView(expected));

  // Left of column 1 there is nothing either: no character wraps back into the row above.
  s.WriteAt(-1, 6, 15, 1, "abcd");
  // Columns -1 and 0 swallow "a" and "b", so "c" lands in column 1.
  EXPECT_EQ(TextAt(s, 1, 6, 3), "cd ");
  s.WriteCentred(8, 15, 1, std::string(80, 'w'));  // would start at column 0
  EXPECT_EQ(TextAt(s, 1, 8, 80), std::string(79, 'w') + " ");
  // Column 80 of the row above is where column 0 would fall if the position were only a running
  // offset.
  EXPECT_EQ(s.ReadCharAt(80, 5), ' ');
  EXPECT_EQ(s.ReadCharAt(80, 7), ' ');
}

TEST(TextScreen, WriteCentredStartsAtFortyMinusHalfTheLength) {
  struct Case {
    std::string text;
    int start;
  };
  // Half the length is rounded down: 11 letters start at 40 - 5 = 35, and 39 at 40 - 19 = 21.
  for (const Case& c : {Case{std::string(11, 'a'), 35}, Case{std::string(39, 'b'), 21},
                        Case{"You must load a scenario !!", 27},
                        Case{"before you can edit or view it.", 25}}) {
    TextScreen s;
    s.WriteCentred(5, 15, 4, c.text);
    EXPECT_EQ(s.ReadCharAt(c.start - 1, 5), ' ') << c.text;
    EXPECT_EQ(TextAt(s, c.start, 5, static_cast<int>(c.text.size())), c.text);
  }
  TextScreen s;
  const TextScreen before = s;
  s.WriteCentred(5, 15, 4, "");
  EXPECT_TRUE(s.SameView(before));
}

TEST(TextScreen, DrawBoxFrameStyles) {
  struct Case {
    int style;
    std::string top, middle, bottom;
  };
  for (const Case& c : {Case{0, "   ", "   ", "   "}, Case{1, "\xDA\xC4\xBF", "\xB3 \xB3", "\xC0\xC4\xD9"},
                        Case{2, "\xC9\xCD\xBB", "\xBA \xBA", "\xC8\xCD\xBC"}}) {
    TextScreen s;
    // The "x" background makes blanks drawn by the box visible: style 0 has no lines but still
    // clears its area, and column 13, just outside, stays "x".
    s.FillArea(1, 1, 80, 25, 7, 0, 'x');
    s.DrawBox(10, 5, 12, 7, 14, 4, c.style);
    EXPECT_EQ(TextAt(s, 10, 5, 3), c.top) << c.style;
    EXPECT_EQ(TextAt(s, 10, 6, 3), c.middle) << c.style;
    EXPECT_EQ(TextAt(s, 10, 7, 3), c.bottom) << c.style;
    EXPECT_TRUE(test::AttrRun(s, 10, 6, 3, Attr(14, 4)));
    EXPECT_EQ(s.ReadCharAt(13, 6), 'x');
  }
}

TEST(TextScreen, DrawBoxClipsAtTheEdges) {
  TextScreen s;
  s.DrawBox(78, 24, 83, 27, 15, 1, 2);
  EXPECT_EQ(s.ReadCharAt(78, 24), 0xC9);
  // A horizontal line, not a corner: the box is clipped and not shrunk, so its right side at
  // column 83 and its bottom at row 27 are not drawn.
  EXPECT_EQ(s.ReadCharAt(80, 24), 0xCD);
  EXPECT_EQ(s.ReadCharAt(78, 25), 0xBA);
  EXPECT_EQ(s.ReadCharAt(1, 25), ' ');  // nothing wrapped round
}

TEST(TextScreen, FillAreaSetsCharacterAndAttribute) {
  TextScreen s;
  s.FillArea(2, 2, 3, 3, 15, 0, 176);
  for (int r : {2, 3})
    for (int c : {2, 3}) {
      EXPECT_EQ(s.ReadCharAt(c, r), 176);
      EXPECT_EQ(s.ReadAttrAt(c, r), 0x0F);
    }
  EXPECT_EQ(s.ReadCharAt(4, 2), ' ');
}

TEST(TextScreen, BlinkingForegroundSetsBitSeven) {
  TextScreen s;
  // 142 is 128 + 14: the colour 14 stays in the low bits and the 128 becomes bit 7, which gives
  // 0x8E.
  s.WriteAt(1, 1, 142, 0, "*");
  EXPECT_EQ(s.ReadAttrAt(1, 1), 0x8E);
}

TEST(TextScreenSlots, SaveAndRestoreBringBackCellsCursorAndShape) {
  TextScreen s;
  s.WriteAt(5, 5, 14, 1, "before");
  s.GotoXY(7, 9);
  s.BlockCursor();
  s.SaveScreen(2);
  const TextScreen saved = s;
  // Text, cursor position and cursor shape are all changed, so the restore has each of them to
  // bring back.
  s.WriteAt(1, 1, 15, 4, "after after after");
  s.GotoXY(1, 1);
  s.HideCursor();
  s.RestoreScreen(2);
  EXPECT_TRUE(s.SameView(saved));
  s.WriteAt(1, 1, 15, 4, "again");
  s.RestoreScreen(2);  // the slot keeps its copy
  EXPECT_TRUE(s.SameView(saved));
}

TEST(TextScreenSlots, EmptyOrOutOfRangeSlotsDoNothing) {
  TextScreen s;
  s.WriteAt(1, 1, 15, 1, "keep");
  const TextScreen before = s;
  // Slot 3 was never filled, and 0 and 11 lie outside the range. SlotHolds is asked separately,
  // because SameView does not compare slots.
  s.RestoreScreen(3);
  s.SaveScreen(11);
  s.RestoreScreen(11);
  s.SaveScreen(0);
  EXPECT_TRUE(s.SameView(before));
  EXPECT_FALSE(s.SlotHolds(11));
}

TEST(TextScreenSlots, ASlotRefilledWithAnotherRowCountHoldsTheNewCopy) {
  TextScreen s;
  s.SaveScreen(4);
  s.SetLines50();
  s.WriteAt(1, 50, 15, 1, "row fifty");
  // The slot already holds a 25-row copy; were its size kept, row 50 would be missing after the
  // restore.
  s.SaveScreen(4);
  const TextScreen fifty = s;
  s.Clear();
  s.RestoreScreen(4);
  EXPECT_TRUE(s.SameView(fifty));
}

// A copy restored on a screen of another height writes the rows both have and leaves the rest.
TEST(TextScreenSlots, ACopyOfAnotherHeightWritesOnlyTheRowsThatFit) {
  TextScreen s;
  s.SetLines50();
  s.WriteAt(1, 1, 15, 1, "first");
  s.WriteAt(1, 25, 14, 1, "twenty-five");
  s.WriteAt(1, 50, 13, 1, "fifty");
  s.SaveScreen(4);
  // The switch clears the screen, so the text found below can only come from the slot. The restore
  // leaves the row count at 25 and drops row 50 of the copy.
  s.SetLines25();
  s.RestoreScreen(4);
  EXPECT_EQ(s.Rows(), 25);
  EXPECT_EQ(s.ReadCharAt(1, 1), 'f');
  EXPECT_EQ(s.ReadAttrAt(1, 25), Attr(14, 1));
  EXPECT_EQ(s.ReadCharAt(11, 25), 'e');

  s.SaveScreen(5);  // 25 rows
  s.SetLines50();
  s.WriteAt(1, 26, 12, 0, "kept");
  s.WriteAt(1, 50, 12, 0, "kept too");
  s.RestoreScreen(5);
  EXPECT_EQ(s.ReadCharAt(1, 25), 't');
  EXPECT_EQ(s.ReadCharAt(1, 26), 'k');
  EXPECT_EQ(s.ReadAttrAt(6, 50), Attr(12, 0));
}

TEST(TextScreen, SwitchingRowCountClearsTheScreen) {
  TextScreen s;
  s.WriteAt(1, 1, 15, 1, "x");
  s.SetLines50();
  EXPECT_EQ(s.Rows(), 50);
  EXPECT_EQ(s.ReadCharAt(1, 1), ' ');
  s.WriteAt(1, 50, 15, 1, "y");
  EXPECT_EQ(s.ReadCharAt(1, 50), 'y');
  s.SetLines25();
  EXPECT_EQ(s.Rows(), 25);
  // Row 50 is now off the screen, and reading it gives a blank, not the "y" written before.
  EXPECT_EQ(s.ReadCharAt(1, 50), 0x20);
}

}  // namespace
}  // namespace scn
