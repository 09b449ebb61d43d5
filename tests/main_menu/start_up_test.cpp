// The start-up screen, cell by cell.
#include <gtest/gtest.h>

#include <string>

#include "support/screen_text.h"
#include "support/shell_run.h"

namespace scn {
namespace {

using test::TextAt;

// Runs the program up to the first key it waits for and compares that 25 by 80 screen with tables
// of expected texts, windows and colours. The fixture captures the screen once per test. Each test
// then checks one layer: listed texts, the centred line on row 3, the remaining cells, the frame
// glyphs, and the cursor. The text table does double duty, since it also masks cells out of the
// background check.
constexpr std::uint8_t kWhiteOnBlue = 0x1F, kYellowOnBlue = 0x1E, kWhiteOnBlack = 0x0F;
constexpr std::uint8_t kShadow = 0x00;

// Columns and rows count from 1 and all four sides are inclusive, so {3, 6, 29, 18} is 27 columns
// wide and 13 rows high.
struct Rect {
  int left, top, right, bottom;
  bool Holds(int column, int row) const {
    return column >= left && column <= right && row >= top && row <= bottom;
  }
};

// A window and the cells its shadow (down and to the right) leaves visible.
bool InShadowOf(const Rect& w, int column, int row) {
  // For the menu the moved rectangle is columns 5 to 31, rows 7 to 19. Taking the window away
  // leaves columns 30 and 31 beside it and row 19 below it.
  const Rect moved{w.left + 2, w.top + 1, w.right + 2, w.bottom + 1};
  return moved.Holds(column, row) && !w.Holds(column, row);
}

struct Text {
  int column, row;
  std::uint8_t attr;
  const char* text;
};

// A text added inside a window belongs here too, or the background check will expect blanks in its
// cells.
const Text kTexts[] = {
    {3, 2, kWhiteOnBlue, "Ver 1.23"},
    {66, 2, kWhiteOnBlue, "Dato 23/05/00"},
    {25, 2, kWhiteOnBlue, "BRAXMOR EXTRA SCENARIO EDITOR."},
    {11, 6, kWhiteOnBlue, " Main Menu "},
    {5, 8, kYellowOnBlue, "F1 : Scenario data."},
    {5, 9, kYellowOnBlue, "F2 : Player data."},
    {5, 10, kYellowOnBlue, "F3 : Hex map data."},
    {5, 11, kYellowOnBlue, "F4 : General map data."},
    {5, 12, kYellowOnBlue, "F5 : Unit data."},
    {5, 13, kYellowOnBlue, "F6 : Help."},
    {5, 14, kYellowOnBlue, "F7 : About."},
    {5, 15, kYellowOnBlue, "F8 : Load."},
    {5, 16, kYellowOnBlue, "F9 : Save."},
    {10, 18, kWhiteOnBlue, " ESC : Exit "},
    {51, 6, kWhiteOnBlue, " Note "},
    {37, 7, kYellowOnBlue, "This is sort of a developer editor."},
    {37, 8, kYellowOnBlue, "So everything is not so userfriendly"},
    {37, 9, kYellowOnBlue, "as it could be."},
    {37, 10, kYellowOnBlue, "Remember, when you change something"},
    {37, 11, kYellowOnBlue, "here, go back to the ZOK editor, load"},
    {37, 12, kYellowOnBlue, "the scenario and save it again."},
    {37, 13, kYellowOnBlue, "This will correct the some unit stats"},
    {37, 14, kYellowOnBlue, "to there correct value. This is do to"},
    {37, 15, kYellowOnBlue, "some unknown bits/byte to me."},
    {3, 24, kWhiteOnBlue, "Scenario workfile : "},
    {23, 24, kWhiteOnBlue, "NONE"},
};

const Rect kTopBand{1, 1, 80, 4}, kBottomBand{1, 23, 80, 25};
const Rect kMenu{3, 6, 29, 18}, kNote{35, 6, 75, 16};

// What every cell of the start-up screen must hold when no text covers it.
Cell Background(int column, int row) {
  // Windows come before shadows, so a cell inside a window never counts as shadow.
  for (const Rect& r : {kTopBand, kBottomBand, kMenu, kNote}) {
    if (!r.Holds(column, row)) continue;
    const bool edge = column == r.left || column == r.right || row == r.top || row == r.bottom;
    return {edge ? std::uint8_t{0} : std::uint8_t{' '}, kWhiteOnBlue};  // 0: a frame glyph
  }
  // Character 0 means that only the attribute is compared.
  if (InShadowOf(kMenu, column, row) || InShadowOf(kNote, column, row)) return {0, kShadow};
  return {176, kWhiteOnBlack};
}

class StartupScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(test::RunScripted(app));
    screen = console.ScreenAtKey(0);
  }
  // The console is declared before the app because members are built in that order and the app
  // takes the console. It gets no keys, so key 0 is the first one awaited.
  ScriptedConsole console;
  App app{console};
  TextScreen screen;
};

TEST_F(StartupScreen, TextsStandAtTheirPlacesInTheirColours) {
  for (const Text& t : kTexts) {
    const int length = static_cast<int>(std::string(t.text).size());
    EXPECT_EQ(TextAt(screen, t.column, t.row, length), t.text);
    EXPECT_TRUE(test::AttrRun(screen, t.column, t.row, length, t.attr)) << t.text;
  }
  // "NONE" fills columns 23 to 26, and 53 blanks from 27 reach column 79, just inside the frame.
  EXPECT_EQ(TextAt(screen, 27, 24, 53), std::string(53, ' ')) << "the rest of the work-file line";
}

TEST_F(StartupScreen, TheOwnershipLineNamesTheYearAndIsCentred) {
  const std::string row = test::RowText(screen, 3);
  // String index 0 is column 1, so searching between indexes 1 and 78 skips the frame at both
  // ends.
  const std::size_t first = row.find_first_not_of(' ', 1);
  const std::size_t last = row.find_last_not_of(' ', 78);
  const int length = static_cast<int>(last - first + 1);
  EXPECT_NE(row.find("2000"), std::string::npos) << row;
  // A 30-character line must start at column 40 - 15 = 25. The halving rounds down, so 31
  // characters start there as well.
  EXPECT_EQ(static_cast<int>(first) + 1, 40 - length / 2) << row;
  EXPECT_TRUE(test::AttrRun(screen, 2, 3, 78, kWhiteOnBlue));
}

TEST_F(StartupScreen, EveryOtherCellIsShadeFrameOrShadow) {
  // Attribute 0xFF serves as the mask because no expected colour uses it.
  TextScreen texts;  // marks the cells the texts cover
  for (const Text& t : kTexts) texts.WriteRawAt(t.column, t.row, 0xFF, t.text);
  texts.WriteRawAt(2, 3, 0xFF, std::string(78, ' '));  // the ownership line
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (texts.ReadAttrAt(column, row) == 0xFF) continue;
      const Cell expected = Background(column, row);
      EXPECT_EQ(screen.ReadAttrAt(column, row), expected.attr) << column << "," << row;
      if (expected.ch != 0) {
        EXPECT_EQ(screen.ReadCharAt(column, row), expected.ch) << column << "," << row;
      }
    }
  }
}

TEST_F(StartupScreen, WindowsHaveDoubleFrames) {
  struct Corner {
    int column, row;
    std::uint8_t ch;
  };
  // Samples corners and sides, whose characters the background check leaves open. In code page
  // 437, 201, 187, 200 and 188 are the double corners, 186 the upright and 205 the level line.
  const Corner corners[] = {
      {1, 1, 201},  {80, 1, 187},  {1, 4, 200},   {80, 4, 188},  {1, 23, 201}, {80, 25, 188},
      {3, 6, 201},  {29, 6, 187},  {3, 18, 200},  {29, 18, 188}, {35, 6, 201}, {75, 16, 188},
      {1, 2, 186},  {80, 24, 186}, {2, 4, 205},   {3, 12, 186},  {25, 18, 205}, {75, 10, 186},
  };
  for (const Corner& c : corners)
    EXPECT_EQ(screen.ReadCharAt(c.column, c.row), c.ch) << c.column << "," << c.row;
}

TEST_F(StartupScreen, TheCursorIsHiddenOnTwentyFiveRows) {
  EXPECT_EQ(screen.Rows(), 25);
  EXPECT_EQ(screen.GetCursorShape(), CursorShape::Hidden);
  EXPECT_FALSE(app.doc.Loaded());
}

}  // namespace
}  // namespace scn
