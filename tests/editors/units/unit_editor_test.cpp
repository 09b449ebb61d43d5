/*
 * Runs the whole unit editor on a scripted list of keys and checks the screens recorded while it
 * waited for them. UnitJourney supplies the app, the console and the units; a test then adjusts
 * records, places units or names a map, and only after that calls EditUnitData, which returns once
 * its keys have closed it. The screen at key i shows the work of keys 0 to i - 1, while j.app
 * holds the screen and document as the editor left them. The map is checked by single cells and
 * the value panel by its rows, where the same helpers read the values from column 70 on.
 */
#include "editors/units/unit_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/document_edits.h"
#include "support/map_files.h"
#include "support/screen_text.h"
#include "editors/units/unit_fixture.h"

namespace scn {
namespace {

using test::AttrRun;
using test::TextAt;
using test::UnitJourney;

constexpr std::uint8_t kValueLook = Attr(14, 1);
constexpr std::uint8_t kUnitLook = Attr(15, 0);
// 142 is 128 + 14: the blink bit of a text attribute over yellow on black.
constexpr std::uint8_t kCursorLook = 142;
constexpr std::uint8_t kCursorMark = 178;

// Returns all ten cells up to the frame in column 80, trailing blanks included, so a comparison
// also catches remains of a longer value.
std::string Value(const TextScreen& s, int row) { return TextAt(s, 70, row, 10); }

// stoul stops at the blanks after the number. If the row holds no number it throws, which fails
// the test.
unsigned UnitNumberShown(const TextScreen& s) { return std::stoul(Value(s, 3)); }

// Goes by the character alone, over the whole screen and whatever its colour, so a mark left
// behind with another attribute is counted too.
int CountCursorMarks(const TextScreen& s) {
  int marks = 0;
  for (int row = 1; row <= s.Rows(); ++row)
    for (int col = 1; col <= 80; ++col)
      if (s.ReadCharAt(col, row) == kCursorMark) ++marks;
  return marks;
}

TEST(UnitEditor, DrawsTheFiftyLineScreenAndGivesBackTheMenu) {
  UnitJourney j(1, {key::Esc});
  j.app.screen.WriteAt(3, 5, 14, 1, "main menu");
  const TextScreen menu = j.app.screen;
  EditUnitData(j.app);

  const TextScreen& s = j.console.ScreenAtKey(0);
  // An ASSERT, because the checks that follow read cells down to row 50 and mean nothing on a
  // shorter screen.
  ASSERT_EQ(s.Rows(), 50);
  EXPECT_EQ(s.GetCursorShape(), CursorShape::Hidden);
  EXPECT_EQ(TextAt(s, 32, 1, 16), " Edit Unit data ");
  EXPECT_EQ(TextAt(s, 31, 50, 18), " ESC:Exit F9:Keys ");
  EXPECT_EQ(s.ReadCharAt(1, 1), 201);
  EXPECT_EQ(s.ReadCharAt(80, 50), 188);
  // The single-line box from (3,3) to (49,44) encloses columns 4-48 and rows 4-43, which is room
  // for 45 by 40 hexes. Hex (x,y), counted from 0, is therefore cell (x + 4, y + 4).
  EXPECT_EQ(s.ReadCharAt(3, 3), 218);
  EXPECT_EQ(s.ReadCharAt(49, 44), 217);
  EXPECT_TRUE(AttrRun(s, 5, 10, 40, Attr(15, 1)));  // the blank map area

  struct Legend {
    int row, fg;
    std::string text;
  };
  for (const Legend& l : {Legend{45, 2, "Not recomend to change."}, Legend{46, 7, "Unknown."},
                          Legend{47, 15, "Change freely."},
                          Legend{48, 14, "* information only, does not change unit."}}) {
    EXPECT_EQ(TextAt(s, 5, l.row, static_cast<int>(l.text.size())), l.text);
    EXPECT_TRUE(AttrRun(s, 5, l.row, static_cast<int>(l.text.size()), Attr(l.fg, 1))) << l.text;
  }

  // The recorded screen keeps its fifty lines after the editor has closed, while the app's own
  // screen is back at 25.
  EXPECT_EQ(s.Rows(), 50);
  EXPECT_EQ(j.app.screen.Rows(), 25);
  EXPECT_TRUE(j.app.screen.SameView(menu));
}

TEST(UnitEditor, PanelLabelsInTheirGroupColoursWithFiveStars) {
  UnitJourney j(1, {key::Esc});
  EditUnitData(j.app);
  const TextScreen& s = j.console.ScreenAtKey(0);
  struct Label {
    int row, fg;
    std::string text;
  };
  // The foregrounds are those of the legend at the foot of the screen: 2 for values better left
  // alone, 7 for unknown ones and 15 for free ones. A label is 19 cells wide from column 51, so it
  // ends right before the values at 70.
  const Label labels[] = {
      {2, 2, "Hex position     : "},  {3, 2, "Unit number      : "},
      {9, 2, "Unit apperence   : "},  {11, 2, "Dobbelt ammo     : "},
      {17, 2, "Unit direction   : "}, {18, 7, "Unknown          : "},
      {32, 7, "Unknown          : "}, {33, 15, "Name selecter    : "},
      {36, 15, "Experince level  : "}, {40, 15, "Total strenght   : "},
      {45, 15, "INF destoyed     : "}, {49, 15, "TB & ATP destoyed: "},
  };
  for (const Label& l : labels) {
    EXPECT_EQ(TextAt(s, 51, l.row, 19), l.text) << l.row;
    EXPECT_TRUE(AttrRun(s, 51, l.row, 19, Attr(l.fg, 1))) << l.row;
  }
  // Goes through all the panel rows, so a star in a wrong row fails as well as a missing one. The
  // star stands in column 50, just left of the label.
  for (int row = 2; row <= 49; ++row) {
    const bool starred = row == 10 || row == 11 || row == 14 || row == 15 || row == 40;
    EXPECT_EQ(s.ReadCharAt(50, row), starred ? '*' : ' ') << row;
    if (starred) {
      EXPECT_EQ(s.ReadAttrAt(50, row), Attr(14, 1));
    }
  }
}

TEST(UnitEditor, PanelShowsEveryFieldAtItsOwnOffset) {
  UnitJourney j(1, {key::Esc});
  // The unit is filled with distinct bytes so that a panel row reading from a wrong offset shows a
  // wrong number. The copy taken next supplies the expected values.
  test::Records(j.app.doc).Unit(1) = test::DistinctBytesUnit();
  const UnitRecord unit = test::Records(j.app.doc).Unit(1);
  EditUnitData(j.app);
  const TextScreen& s = j.console.ScreenAtKey(0);

  struct Row {
    int row, offset, width;
  };
  // The rows follow the panel and not the record: row 26 shows byte 0, but byte 1 is on row 33.
  // Some two-byte fields start at odd offsets, such as 43 and 45.
  const Row rows[] = {
      {3, 14, 2},  {4, 16, 2},  {5, 34, 1},  {6, 36, 2},  {7, 35, 1},  {8, 18, 2},  {9, 22, 2},
      {10, 39, 1}, {11, 41, 1}, {12, 28, 2}, {13, 20, 2}, {14, 40, 1}, {15, 31, 1}, {16, 33, 1},
      {17, 50, 2}, {18, 24, 2}, {19, 43, 2}, {20, 45, 2}, {21, 47, 2}, {22, 49, 1}, {23, 62, 1},
      {24, 63, 1}, {25, 64, 1}, {26, 0, 1},  {27, 2, 1},  {28, 3, 1},  {29, 4, 1},  {30, 5, 1},
      {31, 6, 1},  {32, 7, 1},  {33, 1, 1},  {34, 8, 2},  {35, 30, 1}, {36, 26, 2}, {37, 32, 1},
      {38, 52, 1}, {39, 42, 1}, {40, 38, 1}, {41, 53, 1}, {42, 54, 1}, {43, 55, 1}, {44, 56, 1},
      {45, 57, 1}, {46, 58, 1}, {47, 59, 1}, {48, 60, 1}, {49, 61, 1},
  };
  for (const Row& r : rows) {
    const auto at = static_cast<std::size_t>(r.offset);
    // Two-byte values have the low byte first: a low byte of 31 and a high byte of 34 give 31 + 34
    // * 256 = 8735.
    const unsigned v = r.width == 2 ? unit.bytes[at] | (unit.bytes[at + 1] << 8) : unit.bytes[at];
    const std::string want = std::to_string(v) + "    ";
    EXPECT_EQ(TextAt(s, 70, r.row, static_cast<int>(want.size())), want) << "row " << r.row;
    EXPECT_TRUE(AttrRun(s, 70, r.row, static_cast<int>(want.size()), kValueLook));
  }
  // The position of this unit lies far off the map (deployed value 100, never repaired):
  // "(8735,10277)" is cut at the frame, and row 3 keeps its frame.
  EXPECT_EQ(Value(s, 2), "(8735,1027");
  // The position text has twelve characters and only ten cells. These checks show that the rest
  // neither overwrote the frame nor ran on into the start of row 3.
  EXPECT_EQ(s.ReadCharAt(80, 2), 186);
  EXPECT_EQ(s.ReadCharAt(1, 3), 186);
  EXPECT_EQ(s.ReadCharAt(4, 3), 196);
  EXPECT_EQ(CountCursorMarks(s), 0);
}

TEST(UnitEditor, UnitMarksKeepTheTerrainCharacterOfThePreview) {
  // Plain terrain (code 0) everywhere but one city (code 1) at hex (11, 21).
  test::TempDir dir;
  std::vector<std::uint8_t> terrain(1800, 0);
  // The terrain is stored row by row, 45 hexes each, so this is index 20 * 45 + 10 = 910. Hex
  // (11,21) counted from 1 is the place of unit 1, put at (10,20) counted from 0.
  terrain[(21 - 1) * 45 + (11 - 1)] = 1;
  test::WriteFile(dir.path() / "T.MAP", test::MapFileBytes(45, 40, terrain));
  // The scenario gets the bare name T.MAP, so the current directory must be the one the file was
  // written to before the editor opens.
  test::ScopedCurrentDir here(dir.path());
  UnitJourney j(2, {key::Down, key::Up, key::Esc});
  test::SetMapFileName(test::Records(j.app.doc).general_map.Ptr(generalmap::MapFileName), "T.MAP");
  j.Place(1, 10, 20);
  j.Place(2, 30, 5);
  EditUnitData(j.app);
  const TextScreen& first = j.console.ScreenAtKey(0);
  EXPECT_EQ(TextAt(first, 3, 2, 20), "Play field : (45,40)");
  EXPECT_EQ(first.At(14, 24), (Cell{kCursorMark, kCursorLook}));
  EXPECT_EQ(first.At(34, 9), (Cell{' ', kUnitLook}));
  EXPECT_EQ(first.At(15, 24), (Cell{' ', Attr(15, 2)}));  // terrain without a unit
  EXPECT_EQ(first.ReadCharAt(3, 45), ' ');  // no legends in the unit editor
  EXPECT_EQ(first.ReadCharAt(32, 45), ' ');
  const TextScreen& second = j.console.ScreenAtKey(1);
  // While unit 1 was current the mark hid its city. Once the selection moves on, the city's 'o'
  // must come back in the unit look; a blank here would mean the terrain character was lost.
  EXPECT_EQ(second.At(14, 24), (Cell{'o', kUnitLook}));
  EXPECT_EQ(second.At(34, 9), (Cell{kCursorMark, kCursorLook}));
  EXPECT_EQ(j.console.ScreenAtKey(2).At(34, 9), (Cell{' ', kUnitLook}));
}

TEST(UnitEditor, ShorterValuesWipeLongerOnesAndThePositionRowShowsTheHex) {
  UnitJourney j(3, {key::Down, key::Down, key::Esc});
  j.Place(1, 12, 7);
  j.Place(2, 100, 200, 3);  // never repaired: the position is cut at the frame
  j.Place(3, 3, 4);
  // 65535 is the widest value a two-byte field can show. The 7 shown later in the same row must be
  // followed by blanks and not by old digits.
  test::Records(j.app.doc).Unit(1).Set(unit::NameEntry, 65535);
  test::Records(j.app.doc).Unit(3).Set(unit::NameEntry, 7);
  EditUnitData(j.app);
  EXPECT_EQ(Value(j.console.ScreenAtKey(0), 2), "(12,7)    ");
  EXPECT_EQ(Value(j.console.ScreenAtKey(0), 34), "65535     ");
  EXPECT_EQ(Value(j.console.ScreenAtKey(1), 2), "(100,200) ");
  EXPECT_EQ(Value(j.console.ScreenAtKey(2), 2), "(3,4)     ");
  EXPECT_EQ(Value(j.console.ScreenAtKey(2), 34), "7         ");
}

TEST(UnitEditor, UnitHexesAreMarkedAndTheCurrentOneBlinks) {
  UnitJourney j(3, {key::Down, key::Down, key::Up, key::Esc});
  // Hexes run from 0 to 44 and 0 to 39, so (60,45) is off the map. The last argument decides the
  // repair: 2 sends the unit to the far corner and 1 to the near one. Unit 3 also has 1 but keeps
  // its place, because it is already on the map.
  j.Place(1, 60, 45, 2);  // repaired to (44,39): screen cell (48,43)
  j.Place(2, 60, 45, 1);  // repaired to (0,0): screen cell (4,4)
  j.Place(3, 10, 20, 1);  // on the map already: (14,24)
  EditUnitData(j.app);

  const TextScreen& first = j.console.ScreenAtKey(0);
  EXPECT_EQ(first.ReadCharAt(48, 43), kCursorMark);
  EXPECT_EQ(first.ReadAttrAt(48, 43), kCursorLook);
  // Unit 2 has not been selected yet, so its mark at the repaired hex shows that the repair covers
  // the units when the editor opens, not when each is reached.
  EXPECT_EQ(first.At(4, 4), (Cell{' ', kUnitLook}));
  EXPECT_EQ(first.At(14, 24), (Cell{' ', kUnitLook}));
  EXPECT_EQ(CountCursorMarks(first), 1);

  const TextScreen& second = j.console.ScreenAtKey(1);
  EXPECT_EQ(second.At(48, 43), (Cell{' ', kUnitLook}));
  EXPECT_EQ(second.At(4, 4), (Cell{kCursorMark, kCursorLook}));
  EXPECT_EQ(UnitNumberShown(second), 2u);
  EXPECT_EQ(Value(second, 2), "(0,0)     ");

  EXPECT_EQ(j.console.ScreenAtKey(2).At(14, 24), (Cell{kCursorMark, kCursorLook}));
  EXPECT_EQ(j.console.ScreenAtKey(3).At(4, 4), (Cell{kCursorMark, kCursorLook}));
  // The repaired position is written to the document and not just used for drawing.
  EXPECT_EQ(j.app.doc.Unit(1).Get(unit::HexPositionX), 44u);
  EXPECT_EQ(j.app.doc.Unit(2).Get(unit::HexPositionY), 0u);
}

TEST(UnitEditor, UpOnTheFirstAndDownOnTheLastUnitStay) {
  UnitJourney j(3, {key::Up, key::Down, key::Down, key::Down, key::Down, key::Up, key::Esc});
  EditUnitData(j.app);
  // Entry i is the unit shown before key i acts. Up on unit 1 gives the second 1, and two Downs
  // too many give the extra 3s. Those surplus presses are not stored up: a single Up then leads to
  // 2.
  const unsigned want[] = {1, 1, 2, 3, 3, 3, 2};
  for (std::size_t i = 0; i < std::size(want); ++i)
    EXPECT_EQ(UnitNumberShown(j.console.ScreenAtKey(i)), want[i]) << "key " << i;
}

TEST(UnitEditor, TwoUnitsOnOneHexShareOneMark) {
  UnitJourney j(2, {key::Down, key::Esc});
  j.Place(1, 20, 30);
  j.Place(2, 20, 30);
  EditUnitData(j.app);
  for (std::size_t i = 0; i < 2; ++i) {
    const TextScreen& s = j.console.ScreenAtKey(i);
    // On the move from unit 1 to unit 2 the old mark has to be taken off before the new one is
    // set. In the other order the shared cell would end in the plain unit look.
    EXPECT_EQ(s.At(24, 34), (Cell{kCursorMark, kCursorLook}));
    EXPECT_EQ(CountCursorMarks(s), 1);
    EXPECT_EQ(UnitNumberShown(s), i + 1);
  }
}

TEST(UnitEditor, NoUnitsShowsEntryOneWithoutMarkingTheMap) {
  UnitJourney j(0, {key::Down, key::Up, key::Esc});
  test::Records(j.app.doc).Unit(1).Set(unit::UnitNumber, 77);  // a record left from an earlier load
  // A unit in use would be moved from here to (44,39) and marked. With a count of 0 the record is
  // shown in the panel as it is, and being off the map it gets no mark.
  j.Place(1, 60, 45, 2);
  EditUnitData(j.app);
  for (std::size_t i = 0; i < 3; ++i) {
    const TextScreen& s = j.console.ScreenAtKey(i);
    EXPECT_EQ(UnitNumberShown(s), 77u);
    EXPECT_EQ(CountCursorMarks(s), 0);
    for (int row = 4; row <= 43; ++row) EXPECT_TRUE(AttrRun(s, 4, row, 45, Attr(15, 1))) << row;
  }
  EXPECT_EQ(j.app.doc.Unit(1).Get(unit::HexPositionX), 60u);  // not in use: not repaired
}

// With no units, entry 1's hex blinks while the editor waits and, once a key is read, takes the
// look of a unit's hex (white on black): so it shows under every window the key opens.
TEST(UnitEditor, EntryOneWithNoUnitsBlinksAndShowsTheUnitLookUnderEveryWindow) {
  for (KeyCode open : {key::F1, key::F2, key::F3, key::F4, key::F5, key::F9}) {
    SCOPED_TRACE(open);
    // A window that closes on one Esc leaves the last key unread; the test does not ask that the
    // script be used up.
    UnitJourney j(0, {open, key::Esc, key::Esc, key::Esc});
    EditUnitData(j.app);
    EXPECT_EQ(j.console.ScreenAtKey(0).At(4, 4), (Cell{kCursorMark, kCursorLook}));
    const TextScreen& in_window = j.console.ScreenAtKey(1);
    // Only the attribute is compared. The cell lies in the map's top left corner, at hex (0,0),
    // outside the window that was opened.
    EXPECT_EQ(in_window.ReadAttrAt(4, 4), kUnitLook);
    EXPECT_EQ(in_window.ReadAttrAt(5, 4), Attr(15, 1));  // its neighbour keeps its terrain look
  }
}

TEST(UnitEditor, PanelShowsWhatABulkToolChangedAtOnce) {
  UnitJourney j(2, {key::Down, key::F4, key::F10, key::Esc});
  j.app.random_seed = [] { return 7u; };
  test::Records(j.app.doc).Unit(2).Set(unit::ExperienceBar, 3);
  EditUnitData(j.app);
  // Key 1 is F4 itself, so this is unit 2's level before the tool ran. Key 3 is read after F10 has
  // closed the tool, and unit 2 must still be the one selected.
  EXPECT_EQ(Value(j.console.ScreenAtKey(1), 36), "0         ");
  const unsigned level = j.app.doc.Unit(2).Get(unit::ExperienceLevel);
  EXPECT_GE(level, 300u);
  EXPECT_LE(level, 399u);
  EXPECT_EQ(TextAt(j.console.ScreenAtKey(3), 70, 36, 7), std::to_string(level) + "    ");
  EXPECT_EQ(UnitNumberShown(j.console.ScreenAtKey(3)), 2u);
}

TEST(UnitEditor, WithoutAScenarioShowsTheMustLoadBoxOnly) {
  // Both keys must be read: F1 leaves the box open and Esc closes it. The screen stays at 25 lines
  // and the unit stays off the map, so the editor stops before its own setup.
  UnitJourney j(1, {key::F1, key::Esc});
  test::SetLoaded(j.app.doc, false);
  j.Place(1, 60, 45);
  EditUnitData(j.app);
  EXPECT_EQ(j.console.ScreenAtKey(0).Rows(), 25);
  EXPECT_NE(test::RowText(j.console.ScreenAtKey(0), 9).find("You must load a scenario !!"),
            std::string::npos);
  EXPECT_EQ(j.app.doc.Unit(1).Get(unit::HexPositionX), 60u);
  EXPECT_EQ(j.console.KeysLeft(), 0u);
}

TEST(UnitEditor, HelpNoteAndKeyListCloseOnEscOnlyAndRestoreTheScreen) {
  struct Case {
    KeyCode open;
    int row;
    std::string line;
  };
  for (const Case& c : {Case{key::F2, 12, "* this is a informational value only."},
                        Case{key::F9, 14, "F4 : Fit bar/experince."}}) {
    UnitJourney j(1, {c.open, key::Enter, key::F10, key::Esc, key::Esc});
    EditUnitData(j.app);
    const TextScreen& editor = j.console.ScreenAtKey(0);
    // Keys 1 to 3 are Enter, F10 and the first Esc. The window is still there at each of them, so
    // neither Enter nor F10 closed it.
    for (std::size_t i = 1; i <= 3; ++i)
      EXPECT_NE(test::RowText(j.console.ScreenAtKey(i), c.row).find(c.line), std::string::npos);
    // Screen 0 was recorded with the current unit's mark blinking, so equality also means that the
    // mark is on again.
    EXPECT_TRUE(j.console.ScreenAtKey(4).SameView(editor));
  }
}

// Each window keeps the screen it covers in its own slot (the editor itself in 4), so the
// windows nest and the main menu comes back on Esc.
TEST(UnitEditor, WindowsKeepTheirScreensInTheirOwnSlots) {
  struct Case {
    std::vector<KeyCode> keys;  // open the window and close it again
    std::size_t shown_before;   // the key read just before the window opened
    int slot;
  };
  const Case cases[] = {
      {{key::F2, key::Esc}, 0, 2},                    // the help note
      {{key::F9, key::Esc}, 0, 6},                    // the key list
      {{key::F1, key::F2, key::Esc, key::Esc}, 1, 2},  // a field's help page
  };
  for (const Case& c : cases) {
    UnitJourney j(1);
    for (KeyCode k : c.keys) j.console.Add({k});
    j.console.Add({key::Esc});
    j.app.screen.WriteAt(3, 5, 14, 1, "main menu");
    const TextScreen menu = j.app.screen;
    EditUnitData(j.app);
    for (int slot = 1; slot <= 10; ++slot)
      EXPECT_EQ(j.app.screen.SlotHolds(slot), slot == 4 || slot == c.slot) << "slot " << slot;
    EXPECT_TRUE(j.app.screen.SameView(menu));
    // The slot should hold what was visible just before the window covered it. For the field's
    // help page that is the screen after F1, hence key 1.
    TextScreen want = j.console.ScreenAtKey(c.shown_before);
    // Screen 0 was recorded while the editor waited, with the mark blinking at (4,4). The editor
    // takes the blink off once the key is read and before the window saves the screen, so the
    // expected copy is changed to match.
    if (c.shown_before == 0) want.SetCell(4, 4, Cell{' ', kUnitLook});  // the blink is off again
    TextScreen from_slot = j.app.screen;
    // The app's screen is back at 25 lines by now, and the slot holds a fifty-line screen, so the
    // copy is set to fifty lines before the restore.
    from_slot.SetLines50();
    from_slot.RestoreScreen(c.slot);
    EXPECT_TRUE(from_slot.SameView(want)) << "slot " << c.slot;
  }
}

TEST(UnitEditor, HelpNoteAndKeyListLayout) {
  UnitJourney j(1, {key::F2, key::Esc, key::F9, key::Esc, key::Esc});
  EditUnitData(j.app);
  const TextScreen& help = j.console.ScreenAtKey(1);
  EXPECT_EQ(help.ReadCharAt(20, 8), 201);
  EXPECT_EQ(help.ReadCharAt(59, 15), 188);
  EXPECT_EQ(TextAt(help, 37, 8, 6), " Help ");
  EXPECT_EQ(TextAt(help, 33, 15, 14), " ESC : Return ");
  EXPECT_EQ(TextAt(help, 24, 9, 33), "When you edit the units (F1), you");
  EXPECT_EQ(TextAt(help, 27, 14, 26), "the equipment file (*.EQP)");
  EXPECT_TRUE(AttrRun(help, 27, 14, 26, Attr(14, 1)));

  const TextScreen& keys = j.console.ScreenAtKey(3);
  EXPECT_EQ(keys.ReadCharAt(25, 10), 201);
  EXPECT_EQ(keys.ReadCharAt(55, 18), 188);
  // Titles are centred in the frame, with an odd cell left over on the right. Here six characters
  // in a frame 31 wide leave 12 cells before and 13 after; the help window, 40 wide, has 17 on
  // both sides.
  EXPECT_EQ(TextAt(keys, 37, 10, 6), " Keys ");
  EXPECT_EQ(TextAt(keys, 34, 18, 12), " ESC:Return ");
  EXPECT_EQ(TextAt(keys, 27, 11, 17), "F1 : Edit a unit.");
  EXPECT_EQ(TextAt(keys, 27, 17, 17), "F10: Use changes.");
  EXPECT_TRUE(AttrRun(keys, 27, 17, 17, Attr(14, 1)));
}

}  // namespace
}  // namespace scn
