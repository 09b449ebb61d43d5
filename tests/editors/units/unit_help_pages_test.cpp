/*
 * Checks the table of help pages as data, then draws each page over a filled screen to see that
 * its text, frame and shadow are right and that closing it leaves no trace. ShowUnitHelpPage takes
 * its keys from a scripted console, so the keys must be queued before the call, and ScreenAtKey(0)
 * is the page as first shown. Text starts at column 17, one row below the window's top; the
 * country page adds its list of codes below its text.
 */
#include "editors/units/unit_help_pages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/screen_text.h"
#include "document/scenario_document.h"
#include "consoles/scripted/scripted_console.h"

namespace scn {
namespace {

using test::AttrRun;
using test::TextAt;

// A 50-line screen with something on every cell, as the unit editor leaves it.
void FillBusyScreen(TextScreen& s) {
  // The switch to 50 lines comes first, as the loop writes to rows 26 to 50 too.
  s.SetLines50();
  // Letter and colour both change from one cell to the next, so a picture put back one cell off
  // would not match. Cell (1,1) gets 'c' with colour byte 8, and its right neighbour 'd' with 9.
  for (int row = 1; row <= 50; ++row)
    for (int col = 1; col <= 80; ++col)
      s.SetCell(col, row, Cell{static_cast<std::uint8_t>('a' + (col + row) % 26),
                               static_cast<std::uint8_t>(row * 7 + col)});
  s.GotoXY(70, 33);
  s.SetCursorShape(CursorShape::Underline);
}

TEST(UnitHelpPages, TwentyFourPagesEachFillingItsWindow) {
  std::set<std::string_view> titles;
  for (const UnitHelpPage& page : UnitHelpPages()) {
    titles.insert(page.title);
    // The last text row must touch the bottom frame, without a gap or an overlap. The country list
    // starts on row 9, so its 32 codes end on row 8 + 32 = 40 and the frame is on row 41.
    const int last_row = page.lists_countries ? 8 + kCountryCount
                                              : page.top + static_cast<int>(page.lines.size());
    EXPECT_EQ(last_row, page.bottom - 1) << page.title;
  }
  // A set drops duplicates, so this also proves that 24 different titles exist, which matters
  // because pages are looked up by title.
  EXPECT_EQ(titles.size(), 24u);
}

TEST(UnitHelpPages, EveryPageDrawsItsWindowWaitsForEscAndRestoresTheScreen) {
  for (const UnitHelpPage& page : UnitHelpPages()) {
    ScriptedConsole console{key::F2, key::F10, key::Enter, key::Esc};
    UiContext ui(console);
    FillBusyScreen(ui.screen);
    const TextScreen before = ui.screen;
    ShowUnitHelpPage(ui, page);

    const TextScreen& s = console.ScreenAtKey(0);
    // Integer division puts an odd title half a cell right of centre: " Country " has 9 characters
    // and starts at 40 - 4 = 36.
    const int title_at = 40 - static_cast<int>(page.title.size()) / 2;
    EXPECT_EQ(TextAt(s, title_at, page.top, static_cast<int>(page.title.size())), page.title);
    EXPECT_TRUE(AttrRun(s, title_at, page.top, static_cast<int>(page.title.size()), Attr(15, 1)));
    EXPECT_EQ(TextAt(s, 34, page.bottom, 12), " ESC:Return ") << page.title;
    EXPECT_EQ(s.ReadCharAt(15, page.top), 201);
    EXPECT_EQ(s.ReadCharAt(65, page.bottom), 188);
    // The window's right edge is column 65, so this cell lies two columns to the right and one row
    // below its corner. It had a letter and a colour before, so it must have been darkened and
    // later put back.
    EXPECT_EQ(s.ReadAttrAt(67, page.bottom + 1), Attr(0, 0));  // the shadow
    int row = page.top + 1;
    for (const UnitHelpLine& line : page.lines) {
      const std::string text = line.text;
      EXPECT_EQ(TextAt(s, 17, row, static_cast<int>(text.size())), text);
      EXPECT_TRUE(AttrRun(s, 17, row, static_cast<int>(text.size()), Attr(line.foreground, 1)));
      ++row;
    }
    EXPECT_EQ(console.KeysLeft(), 0u) << page.title;  // F2, F10 and Enter did not close it
    EXPECT_TRUE(ui.screen.SameView(before)) << page.title;
  }
}

TEST(UnitHelpPages, NameSelecterPageShowsTheBitTableInWhite) {
  const UnitHelpPage& page = FindUnitHelpPage(" Name Selecter ");
  ScriptedConsole console{key::Esc};
  UiContext ui(console);
  ui.screen.SetLines50();
  ShowUnitHelpPage(ui, page);
  const TextScreen& s = console.ScreenAtKey(0);
  EXPECT_EQ(TextAt(s, 17, 4, 35), "Where does the unit name come from.");
  // An empty line of the page still takes up a row, so the bit table starts on row 7. The window
  // opens at row 3, which puts line i of the page, counted from 0, on row 4 + i.
  EXPECT_EQ(TextAt(s, 17, 6, 40), std::string(40, ' '));
  EXPECT_EQ(TextAt(s, 17, 7, 23), "128 64 32 16 8  4  2  1");
  EXPECT_TRUE(AttrRun(s, 17, 8, 23, Attr(15, 1)));
  EXPECT_EQ(TextAt(s, 17, 12, 31), "4  : Equip.txt / \"Scenario\".txt");
  EXPECT_TRUE(AttrRun(s, 17, 12, 31, Attr(14, 1)));
  EXPECT_EQ(TextAt(s, 17, 29, 16), "function at all.");
}

TEST(UnitHelpPages, CountryPageListsAllThirtyTwoCodes) {
  ScriptedConsole console{key::Esc};
  UiContext ui(console);
  ui.screen.SetLines50();
  ShowUnitHelpPage(ui, FindUnitHelpPage(" Country "));
  const TextScreen& s = console.ScreenAtKey(0);
  EXPECT_EQ(TextAt(s, 17, 5, 38), "Which country does the unit belong to.");
  EXPECT_EQ(TextAt(s, 17, 7, 40), "of that equipment in the equipment file.");
  EXPECT_EQ(TextAt(s, 17, 8, 20), std::string(20, ' '));
  // Code n stands on row n + 9, with codes below 10 padded to two characters so that the names
  // line up: 7 is on row 16, 10 on row 19 and 31 on row 40.
  EXPECT_EQ(TextAt(s, 17, 9, 6), " 0 Non");
  EXPECT_EQ(TextAt(s, 17, 16, 9), " 7 France");
  EXPECT_EQ(TextAt(s, 17, 18, 9), " 9 Greece");
  EXPECT_EQ(TextAt(s, 17, 19, 6), "10 USA");
  EXPECT_EQ(TextAt(s, 17, 32, 17), "23 United Kingdom");
  for (int code = 27; code <= 31; ++code)
    EXPECT_EQ(TextAt(s, 17, code + 9, 9), std::to_string(code) + " Unused");
  EXPECT_TRUE(AttrRun(s, 17, 40, 9, Attr(15, 1)));
  EXPECT_EQ(s.ReadCharAt(15, 41), 200);
}

TEST(UnitHelpPages, UnknownTitleIsAProgrammingError) {
  // A title without a page throws instead of giving an empty page, so a caller with a field that
  // has no help must not look it up.
  EXPECT_THROW(FindUnitHelpPage(" Leaders unknown "), std::logic_error);
}

}  // namespace
}  // namespace scn
