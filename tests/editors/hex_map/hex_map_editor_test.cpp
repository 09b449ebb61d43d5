/*
 * Runs the hex map editor on scripted keys and compares its 50-line screen with the map records. A
 * test sets cells and, where needed, a terrain file first, queues the keys, calls EditHexMap once,
 * and then reads the screen kept for a given key. At(n) is the screen while key n, counted from 0,
 * is awaited, so many checks rest on counting keys. The tests cover the fixed panel, the decoded
 * values, the marks on the map, the cursor's restoring of cells, the country list and the return
 * to the caller's screen.
 */
#include "editors/hex_map/hex_map_editor.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/document_edits.h"
#include "support/screen_text.h"
#include "editors/hex_map/hex_map_fixture.h"
#include "editors/hex_map/hex_marks.h"
#include "main_menu/main_commands.h"

namespace scn {
namespace {

using test::TextAt;

constexpr std::uint8_t kFill = Attr(15, 1);
// Also stands in the table of marks for "no mark"; the test swaps in the terrain's own colours
// before comparing.
constexpr Cell kUnmarked{' ', kFill};

class HexMapEditorTest : public test::HexMapJourney {};

TEST_F(HexMapEditorTest, F3OpensTheFiftyLineScreenAndEscBringsBackTheMenuScreen) {
  // Gives the caller's screen something recognisable, so that its return after Esc can be told
  // from an empty screen.
  app_.screen.WriteAt(10, 10, 14, 4, "main menu");
  const TextScreen menu = app_.screen;
  Keys({key::Esc});
  // Goes through the command table instead of calling EditHexMap, so the binding of F3 is tested
  // as well.
  for (const MainCommand& c : MainCommands())
    if (c.key == key::F3) c.run(app_);

  const TextScreen& s = At(0);
  EXPECT_EQ(s.Rows(), 50);
  EXPECT_EQ(TextAt(s, 31, 1, 19), " Edit Hex map data ");
  EXPECT_EQ(TextAt(s, 25, 50, 30), " ESC:Exit  F1:Change  F10:Use ");
  EXPECT_EQ(s.ReadCharAt(1, 1), 201);
  EXPECT_EQ(s.ReadCharAt(80, 50), 188);
  // The frame from (3,3) to (49,44) leaves 45 by 40 cells inside, one for each hex.
  EXPECT_EQ(s.ReadCharAt(3, 3), 218);
  EXPECT_EQ(s.ReadCharAt(49, 44), 217);
  EXPECT_EQ(s.ReadCharAt(51, 7), 218);
  EXPECT_EQ(s.ReadCharAt(69, 42), 217);
  EXPECT_EQ(TextAt(s, 50, 6, 20), "          Ownership ");
  EXPECT_TRUE(test::AttrRun(s, 50, 6, 20, Attr(15, 0)));
  EXPECT_TRUE(test::AttrRun(s, 50, 29, 21, Attr(15, 7)));
  EXPECT_EQ(TextAt(s, 69, 8, 7), "F2:list");
  EXPECT_EQ(TextAt(s, 52, 41, 11), "Name     : ");
  EXPECT_EQ(TextAt(s, 69, 25, 6), "Allied");
  EXPECT_EQ(TextAt(s, 34, 45, 13), ": Victory Hex");
  EXPECT_EQ(s.GetCursorShape(), CursorShape::Hidden);

  EXPECT_EQ(app_.screen.Rows(), 25);
  EXPECT_TRUE(app_.screen.SameView(menu));
  EXPECT_EQ(console_.KeysLeft(), 0u);
}

// The panel as the user reads it on entry: every box with its single frame and every label
// in its colours, the section titles as bars from column 50 to 79.
TEST_F(HexMapEditorTest, ThePanelShowsEveryBoxAndLabel) {
  struct Box {
    int left, top, right, bottom;
  };
  // Left, top, right and bottom, corners included; the loop below also probes one cell of the top
  // edge and one of the left edge.
  const Box boxes[] = {{51, 7, 66, 10},  {68, 7, 76, 9},   {51, 12, 66, 17}, {68, 12, 79, 14},
                       {51, 19, 66, 23}, {68, 19, 73, 21}, {51, 24, 66, 28}, {68, 24, 75, 26},
                       {51, 30, 66, 35}, {51, 40, 69, 42}};
  struct Label {
    int column, row;
    std::uint8_t attr;
    const char* text;
  };
  const std::uint8_t plain = kFill, bar = Attr(15, 0), grey_bar = Attr(15, 7);
  const Label labels[] = {
      {52, 4, plain, "Position : "},
      {50, 6, bar, "          Ownership"},
      {52, 8, plain, "Country  : "},
      {52, 9, plain, "Player   : "},
      {69, 8, plain, "F2:list"},
      {50, 11, bar, "           Supply"},
      {52, 13, plain, "Player 1 : "},
      {52, 14, plain, "Player 2 : "},
      {52, 15, plain, "Player 3 : "},
      {52, 16, plain, "Player 4 : "},
      {69, 13, plain, "Zone : "},
      {50, 18, bar, "           Victory"},
      {52, 20, plain, "Brilliant: "},
      {52, 21, plain, "Victory  : "},
      {52, 22, plain, "Tactical : "},
      {69, 20, plain, "Axis"},
      {52, 25, plain, "Brilliant: "},
      {52, 26, plain, "Victory  : "},
      {52, 27, plain, "Tactical : "},
      {69, 25, plain, "Allied"},
      {50, 29, grey_bar, "          Deployment"},
      {52, 31, plain, "Player 1 : "},
      {52, 32, plain, "Player 2 : "},
      {52, 33, plain, "Player 3 : "},
      {52, 34, plain, "Player 4 : "},
      {52, 41, plain, "Name     : "},
  };
  Keys({key::Esc});
  EditHexMap(app_);
  const TextScreen& s = At(0);
  for (const Box& b : boxes) {
    EXPECT_EQ(s.At(b.left, b.top), (Cell{218, kFill})) << b.left << "," << b.top;
    EXPECT_EQ(s.At(b.right, b.top), (Cell{191, kFill})) << b.left << "," << b.top;
    EXPECT_EQ(s.At(b.left, b.bottom), (Cell{192, kFill})) << b.left << "," << b.top;
    EXPECT_EQ(s.At(b.right, b.bottom), (Cell{217, kFill})) << b.left << "," << b.top;
    EXPECT_EQ(s.ReadCharAt(b.left + 1, b.top), 196);
    EXPECT_EQ(s.ReadCharAt(b.left, b.top + 1), 179);
  }
  for (const Label& l : labels) {
    const int length = static_cast<int>(std::strlen(l.text));
    EXPECT_EQ(TextAt(s, l.column, l.row, length), l.text) << l.row;
    EXPECT_TRUE(test::AttrRun(s, l.column, l.row, length, l.attr)) << l.text;
  }
  for (const int row : {6, 11, 18, 29}) {
    // The title text ends before the bar does, so only the background half of the attribute is
    // compared; the text colour may differ at column 79.
    EXPECT_EQ(s.ReadAttrAt(79, row) & 0xF0, s.ReadAttrAt(50, row) & 0xF0) << "bar to column 79, row " << row;
    EXPECT_EQ(s.ReadAttrAt(80, row), kFill) << "the window frame stays, row " << row;
  }
}

// F1 ends with the mark pass, so what the form set shows on the map at once.
TEST_F(HexMapEditorTest, AMarkSetInTheFormShowsAsSoonAsTheFormCloses) {
  // Two Downs reach the supply flag of player 1, which is bit 0 of byte 1. F10 has index 4, so
  // At(5) is the map with the form closed and At(6) the map after the cursor moved to (2,1).
  Keys({key::F1, key::Down, key::Down, '1', key::F10, key::Right, key::Esc});
  EditHexMap(app_);
  EXPECT_EQ(test::Records(app_.doc).map.At(1, 1).bytes[1], 1);
  EXPECT_EQ(Hex(At(6), 1, 1), (Cell{0xFE, Attr(4, 0)})) << "the new supply mark, under the cursor no more";
  EXPECT_EQ(Hex(At(5), 1, 1), (Cell{0xB2, 0x8E})) << "the cursor back on the hex after the form";
}

TEST_F(HexMapEditorTest, WithoutAScenarioOnlyTheMustLoadBoxShows) {
  test::SetLoaded(app_.doc, false);
  const TextScreen menu = app_.screen;
  // The single Esc answers the box; no editor loop runs that would need a second one.
  Keys({key::Esc});
  EditHexMap(app_);
  // Still 25 rows: the check for a scenario comes before the switch to 50 lines.
  EXPECT_EQ(At(0).Rows(), 25);
  EXPECT_NE(test::RowText(At(0), 9).find("You must load a scenario !!"), std::string::npos);
  EXPECT_TRUE(app_.screen.SameView(menu));
}

// Marks by the cell's bytes 0 to 3, each case on its own hex of one map.
TEST_F(HexMapEditorTest, MarksShowTheLastKindThatAppliesAndKeepTheTerrainCharacter) {
  struct Case {
    std::array<std::uint8_t, 4> bytes;  // ownership, supply, victory, deployment
    Cell shown;
    const char* why;
  };
  const Cell deployment{0xFE, Attr(15, 7)}, ownership{0xFE, Attr(15, 0)}, supply{0xFE, Attr(4, 0)},
      victory{0xFE, Attr(14, 0)};
  // Later kinds win in the order deployment, ownership, supply, victory. Any bit set marks
  // deployment or ownership, but supply looks at the low four bits alone. Victory behaves as if
  // the byte were signed and had to exceed 1: 2 and 127 count, while 1, 128 and 254 do not.
  const Case cases[] = {
      {{0, 0, 0, 4}, deployment, "deployment"},
      {{0, 0, 0, 0x01}, deployment, "deployment by an unknown low bit"},
      {{0, 0, 0, 0x80}, deployment, "deployment by an unknown high bit"},
      {{8, 0, 0, 4}, ownership, "ownership over deployment"},
      {{0xE0, 0, 0, 0}, ownership, "ownership by the player bits alone"},
      {{8, 2, 0, 4}, supply, "supply over ownership"},
      {{0, 16, 0, 0}, kUnmarked, "zone bits are no supply"},
      {{8, 1, 2, 4}, victory, "victory over everything"},
      {{0, 0, 127, 0}, victory, "victory byte 127"},
      {{0, 0, 1, 0}, kUnmarked, "victory byte 1 is no victory"},
      {{0, 8, 1, 0}, supply, "victory byte 1 leaves supply"},
      {{0, 0, 128, 0}, kUnmarked, "victory byte 128 is no victory"},
      {{3, 0, 0xFE, 0}, ownership, "victory byte 254 leaves ownership"},
      {{0, 0, 0, 0}, kUnmarked, "no data"},
  };
  // The 14 cases take the even columns 2 to 28 of row 5, so an unmarked hex lies between
  // neighbours.
  int x = 2;
  for (const Case& c : cases) {
    SetCell(x, 5, {c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3], 0, 0});
    x += 2;
  }
  std::vector<std::uint8_t> terrain(1800, 0);
  // Terrain is stored row by row, 45 bytes to a row: hex (x, y) is at (y - 1) * 45 + x - 1, here
  // 406.
  terrain[9 * 45 + 1] = 1;  // a city at hex (2,10), owned
  terrain[9 * 45 + 3] = 1;  // and one at (4,10), not
  WriteMap(terrain);
  SetCell(2, 10, {8, 0, 0, 0, 0, 0});
  Keys({key::Esc});
  EditHexMap(app_);

  x = 2;
  for (const Case& c : cases) {
    // With a terrain file the unmarked hexes of type 0 are blanks on colour 2, not on the window's
    // fill.
    const Cell expected = c.shown == kUnmarked ? Cell{' ', Attr(15, 2)} : c.shown;
    EXPECT_EQ(Hex(At(0), x, 5), expected) << c.why;
    x += 2;
  }
  // A mark puts its 0xFE sign on a blank cell only; where terrain has a character, just the
  // colours change.
  EXPECT_EQ(Hex(At(0), 2, 10), (Cell{'o', Attr(15, 0)})) << "the city keeps its character";
  EXPECT_EQ(Hex(At(0), 4, 10), (Cell{'o', Attr(15, 2)})) << "an unmarked hex keeps its terrain colours";
}

TEST_F(HexMapEditorTest, AHexThatLosesItsLastMarkKeepsItsColours) {
  // DrawHexMarks is called without the editor here, so the test itself sets up the 50 lines and
  // the map window it draws into.
  app_.screen.SetLines50();
  app_.screen.DrawBox(3, 3, 49, 44, 15, 1, 1);
  SetCell(7, 7, {0, 1, 0, 0, 0, 0});
  DrawHexMarks(app_);
  SetCell(7, 7, {0, 0, 0, 0, 0, 0});
  // The second pass finds no data and skips the hex, so the mark of the first pass stays on
  // screen.
  DrawHexMarks(app_);
  EXPECT_EQ(Hex(app_.screen, 7, 7), (Cell{0xFE, Attr(4, 0)}));
}

TEST_F(HexMapEditorTest, ThePanelDecodesTheCornerHexesAndClearsWhatWasLonger) {
  SetCell(1, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  // Values chosen to tell neighbouring bits apart. 0xE5 is country 5 and player 7; 0x1A is supply
  // for players 2 and 4 plus the zone bit; 0x52 sets victory bits 1, 4 and 6; 0x24 sets deployment
  // for players 1 and 4.
  SetCell(45, 40, {0xE5, 0x1A, 0x52, 0x24, 7, 0});
  // Left and Up on the first hex, then more steps than the 44 and 39 available, show that the
  // cursor stops at the edges and does not wrap.
  Keys({key::Left, key::Up});
  Repeat(key::Right, 50);
  Repeat(key::Down, 45);
  Keys({key::Esc});
  EditHexMap(app_);

  struct Expect {
    int column, row;
    const char* text;
  };
  // The panel counts hexes from 0, so (1,1) reads Hex(0,0). Trailing blanks in the texts are part
  // of the check: they cover the whole place cleared for the value.
  const Expect top_left[] = {
      {63, 4, "Hex(0,0)  "}, {63, 8, "31"},  {63, 9, "7"},      {70, 6, "(255)     "},
      {68, 11, "(255)     "}, {63, 13, "1"}, {63, 16, "1"},     {76, 13, "Yes"},
      {69, 18, "(255)     "}, {63, 20, "1"}, {63, 27, "1"},     {71, 29, "(255)  "},
      {63, 31, "1"},          {63, 34, "1"}, {63, 41, "65535"},
  };
  const Expect bottom_right[] = {
      {63, 4, "Hex(44,39)"}, {63, 8, "5 "}, {63, 9, "7"},       {70, 6, "(229)     "},
      {68, 11, "(26)      "}, {63, 13, "0"}, {63, 14, "1"},     {63, 15, "0"},
      {63, 16, "1"},          {76, 13, "Yes"}, {69, 18, "(82)      "},
      {63, 20, "1"},          {63, 21, "0"}, {63, 22, "0"},     {63, 25, "1"},
      {63, 26, "0"},          {63, 27, "1"}, {71, 29, "(36)   "}, {63, 31, "1"},
      {63, 32, "0"},          {63, 33, "0"}, {63, 34, "1"},     {63, 41, "7    "},
  };
  const TextScreen& first = At(2);  // after Left and Up at the corner
  for (const Expect& e : top_left)
    EXPECT_EQ(TextAt(first, e.column, e.row, static_cast<int>(std::strlen(e.text))), e.text) << e.row;
  const TextScreen& last = At(2 + 50 + 45);
  for (const Expect& e : bottom_right)
    EXPECT_EQ(TextAt(last, e.column, e.row, static_cast<int>(std::strlen(e.text))), e.text) << e.row;
  EXPECT_TRUE(test::AttrRun(last, 63, 4, 10, Attr(14, 1)));
  // The value and the rest of its place have different colours: "(229)" takes columns 70 to 74,
  // and the cleared part starts at 75.
  EXPECT_TRUE(test::AttrRun(last, 70, 6, 5, Attr(14, 0)));
  EXPECT_TRUE(test::AttrRun(last, 75, 6, 5, Attr(15, 0)));
  EXPECT_TRUE(test::AttrRun(last, 71, 29, 7, Attr(14, 7)));
  EXPECT_EQ(Hex(first, 1, 1), (Cell{0xB2, 0x8E}));
  EXPECT_EQ(Hex(last, 45, 40), (Cell{0xB2, 0x8E}));
  // One Down earlier the cursor was already here, so the last step changed nothing.
  EXPECT_EQ(Hex(At(1 + 50 + 45), 45, 40), (Cell{0xB2, 0x8E})) << "stopped at the edge";
}

// From a hex whose values are as long as they get to a hex of zeros: each place is cleared
// first, in its clearing colours, so nothing of the longer value is left.
TEST_F(HexMapEditorTest, AShortValueLeavesNothingOfTheLongerOneBeforeIt) {
  SetCell(45, 40, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  Repeat(key::Right, 44);
  Repeat(key::Down, 39);
  Keys({key::Left, key::Esc});
  EditHexMap(app_);
  // Makes sure the long value really was on screen first; otherwise the comparison after the move
  // would prove nothing.
  ASSERT_EQ(TextAt(At(44 + 39), 63, 41, 5), "65535");
  const TextScreen& s = At(44 + 39 + 1);  // on (44,40), all zeros
  struct Place {
    int column, row;
    const char* text;  // as wide as the place cleared
    std::uint8_t value_attr, clear_attr;
  };
  const Place places[] = {
      {63, 8, "0 ", Attr(14, 1), Attr(15, 1)},         {70, 6, "(0)       ", Attr(14, 0), Attr(15, 0)},
      {68, 11, "(0)       ", Attr(14, 0), Attr(14, 0)}, {69, 18, "(0)       ", Attr(14, 0), Attr(14, 0)},
      {71, 29, "(0)    ", Attr(14, 7), Attr(14, 7)},    {63, 41, "0    ", Attr(14, 1), Attr(14, 1)},
  };
  for (const Place& p : places) {
    const int length = static_cast<int>(std::strlen(p.text));
    // The value ends at the first blank: "(0)       " gives 3 cells in the value's colours and 7
    // in the clearing ones.
    const int value_length = static_cast<int>(std::string(p.text).find(' '));
    EXPECT_EQ(TextAt(s, p.column, p.row, length), p.text) << p.row;
    EXPECT_TRUE(test::AttrRun(s, p.column, p.row, value_length, p.value_attr)) << p.row;
    EXPECT_TRUE(test::AttrRun(s, p.column + value_length, p.row, length - value_length, p.clear_attr)) << p.row;
  }
}

TEST_F(HexMapEditorTest, ASupplyByteOf16IsZoneOnly) {
  // 16 is the bit just above the four player flags, so the zone reads Yes while all four players
  // read 0.
  SetCell(1, 1, {0, 16, 0, 0, 0, 0});
  Keys({key::Esc});
  EditHexMap(app_);
  EXPECT_EQ(TextAt(At(0), 76, 13, 3), "Yes");
  for (int row = 13; row <= 16; ++row) EXPECT_EQ(TextAt(At(0), 63, row, 1), "0");
  EXPECT_EQ(TextAt(At(0), 68, 11, 4), "(16)");
}

TEST_F(HexMapEditorTest, TheCursorLeavesEveryCellAsItFoundIt) {
  std::vector<std::uint8_t> terrain(1800);
  // Cycles through the terrain values 0 to 18, so the cursor crosses cells of differing looks.
  for (std::size_t k = 0; k < terrain.size(); ++k) terrain[k] = static_cast<std::uint8_t>(k % 19);
  WriteMap(terrain);
  // Puts a supply mark in each of columns 1 to 12, spread over rows 1 to 6; hexes (1,2) and (7,2)
  // lie on the cursor's path.
  for (int x = 1; x <= 12; ++x) SetCell(x, x % 6 + 1, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x), 0, 0, 0, 0});
  SetCell(2, 1, {0, 0, 0x7F, 0, 0, 0});
  Keys({key::Down});  // step off (1,1) so the first screen shows it without the cursor
  // A closed loop of 36 steps by way of (13,2), (13,8) and (1,8) back to (1,2).
  Repeat(key::Right, 12);
  Repeat(key::Down, 6);
  Repeat(key::Left, 12);
  Repeat(key::Up, 6);
  Keys({'z', key::F12, key::Up, key::Esc});
  EditHexMap(app_);

  const TextScreen& start = At(1);
  const TextScreen& back = At(1 + 36);
  const TextScreen& end = At(1 + 36 + 3);  // after the ignored keys, cursor on (1,1)
  EXPECT_TRUE(back.SameView(start)) << "returned to (1,2), every cell as at the start";
  for (int y = 1; y <= 40; ++y) {
    for (int x = 1; x <= 45; ++x) {
      // The cursor covers (1,2) in the start screen and (1,1) in the end screen, so neither can be
      // compared between these two.
      if (x == 1 && y <= 2) continue;  // under the cursor in one of the two
      EXPECT_EQ(Hex(end, x, y), Hex(start, x, y)) << x << "," << y;
    }
  }
  // At(0) is used because the cursor was still on (1,1) there, leaving (1,2) in plain view.
  EXPECT_EQ(Hex(end, 1, 2), Hex(At(0), 1, 2));
  EXPECT_EQ(Hex(end, 1, 2).attr, Attr(4, 0)) << "the supply mark of hex (1,2) came back";
}

TEST_F(HexMapEditorTest, TheCountryListShowsTheCodesAndEscReturnsToTheSameScreen) {
  app_.screen.WriteAt(1, 1, 14, 4, "menu");
  const TextScreen menu = app_.screen;
  // The letter and F10 must leave the list open. Had either closed it, the first Esc would have
  // ended the editor and left a key unused.
  Keys({key::Right, key::F2, 'a', key::F10, key::Esc, key::Esc});
  EditHexMap(app_);
  const TextScreen& list = At(2);
  // Code n stands in row 9 + n, so 8 is in row 17 and the last, 31, in row 40. These are the 32
  // values the five country bits can hold.
  EXPECT_EQ(TextAt(list, 42, 9, 6), " 0 Non");
  EXPECT_EQ(TextAt(list, 42, 17, 10), " 8 Germany");
  EXPECT_EQ(TextAt(list, 42, 32, 17), "23 United Kingdom");
  EXPECT_EQ(TextAt(list, 42, 40, 9), "31 Unused");
  EXPECT_EQ(TextAt(list, 45, 42, 12), " ESC : Exit ");
  EXPECT_EQ(list.ReadCharAt(40, 7), 201);
  EXPECT_EQ(list.ReadAttrAt(63, 43), Attr(0, 0)) << "shadow";
  // Screen 5 follows the Esc that closes the list and screen 1 precedes F2, both with the cursor
  // on hex (2,1).
  EXPECT_TRUE(At(5).SameView(At(1)));
  EXPECT_EQ(console_.KeysLeft(), 0u);
  EXPECT_TRUE(app_.screen.SameView(menu)) << "the list keeps out of the editor's own slot";
}

}  // namespace
}  // namespace scn
