// Journeys through the unit editor's three bulk tools, as its F3, F4 and F5 open them.
#include "editors/units/bulk_tools.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/document_edits.h"
#include "support/screen_text.h"
#include "consoles/scripted/scripted_console.h"
#include "editors/units/bulk_rules.h"
#include "editors/units/unit_editor.h"

namespace scn {
namespace {

using test::AttrRun;
using test::TextAt;

// A piece of text expected on the screen: the cell of its first character and one attribute that
// its whole length must carry. A row broken by an entry field takes two entries, one on each side
// of the field.
struct Line {
  int column, row;
  std::uint8_t attr;
  std::string text;
};

// Fixture for one tool call at a time. The keys are queued before the call, because the tool runs
// until a key ends it. ScreenAtKey(i) is the screen as it stood when key i, counted from 0 over
// the whole test, was read, so it shows the effect of the keys before it.
class BulkToolJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetLoaded(app.doc);
    // Fifty lines are set before the fill. The tallest tool window ends in row 25 and casts its
    // shadow in row 26, and the fill has to reach below both.
    app.screen.SetLines50();
    // Something for the window to cover and give back, as the unit editor's screen would be.
    app.screen.FillArea(1, 1, 80, 50, 2, 1, 'u');
    app.screen.WriteAt(3, 7, 15, 0, "unit panel");
    // The copy is taken last, once the background is complete, because the later checks for a
    // restored screen compare against it.
    screen_before = app.screen;
  }

  // Units count from 1, and the count is raised first, so after the call unit_count is the number
  // of the new unit. The byte pattern (byte 40 gets 280 - 256 = 24) makes a stray write to some
  // other field visible. A test that relies on a further field must set it after this call.
  void AddUnit(unsigned bars, unsigned level) {
    UnitRecord& u = test::Records(app.doc).Unit(++test::Records(app.doc).unit_count);
    for (std::size_t i = 0; i < u.bytes.size(); ++i) u.bytes[i] = static_cast<std::uint8_t>(i * 7);
    u.Set(unit::ExperienceBar, bars);
    u.Set(unit::ExperienceLevel, level);
  }

  // The screen comes back as it was, and the copy it came from is slot 6's, the only one used.
  void ExpectScreenGivenBack() {
    EXPECT_TRUE(app.screen.SameView(screen_before));
    EXPECT_EQ(app.screen.Rows(), 50);
    EXPECT_EQ(app.screen.GetCursorShape(), CursorShape::Hidden);
    for (int slot = 1; slot <= 10; ++slot)
      EXPECT_EQ(app.screen.SlotHolds(slot), slot == 6) << "slot " << slot;
    TextScreen from_slot = app.screen;
    // The copy already looks like screen_before, so it is cleared first. Otherwise a restore that
    // did nothing would pass.
    from_slot.Clear();
    from_slot.RestoreScreen(6);
    EXPECT_TRUE(from_slot.SameView(screen_before));
  }

  // The length checked comes from the expected text, so cells beyond its end are not looked at.
  // Mismatches are reported with their row and the loop goes on to the next line.
  static void ExpectLines(const TextScreen& s, std::span<const Line> lines) {
    for (const Line& l : lines) {
      const int length = static_cast<int>(l.text.size());
      EXPECT_EQ(TextAt(s, l.column, l.row, length), l.text) << "row " << l.row;
      EXPECT_TRUE(AttrRun(s, l.column, l.row, length, l.attr)) << "row " << l.row;
    }
  }

  // Takes the inclusive corners of the window. 201 and 188 are the top left and bottom right
  // corners of a double-line box.
  static void ExpectFrame(const TextScreen& s, int left, int top, int right, int bottom) {
    EXPECT_EQ(s.ReadCharAt(left, top), 201);
    EXPECT_EQ(s.ReadCharAt(right, bottom), 188);
    EXPECT_EQ(s.ReadAttrAt(left, top), Attr(15, 1));
    EXPECT_EQ(s.ReadAttrAt(left + 1, top + 1), Attr(15, 1));
    // The shadow: two columns right of the window, one row below it, black.
    EXPECT_EQ(s.ReadAttrAt(right + 2, top + 1), Attr(0, 0));
    EXPECT_EQ(s.ReadAttrAt(left + 2, bottom + 1), Attr(0, 0));
    // The shadow starts two columns in from the left edge, so this cell must still have the
    // colours 2 on 1 that SetUp filled the screen with. The check works only over that background.
    EXPECT_EQ(s.ReadAttrAt(left + 1, bottom + 1), Attr(2, 1));
  }

  // Declared before app, which is constructed from it. Members are initialised in the order of
  // declaration.
  ScriptedConsole console;
  App app{console};
  TextScreen screen_before;
};

constexpr std::uint8_t kWhiteOnBlue = Attr(15, 1), kYellowOnBlue = Attr(14, 1);

TEST_F(BulkToolJourney, FitExperienceShowsItsWindowAndTakesOnlyF10OrEsc) {
  AddUnit(3, 7);
  const ScenarioRecords doc_before = app.doc.Records();
  console.Add({'x', key::Enter, key::F1, key::MouseRightButton, key::Tab, key::Esc});

  FitExperienceToBars(app);

  // Six keys read means that none of the first five ended the call and that Esc did.
  EXPECT_EQ(console.KeysUsed(), 6u);
  EXPECT_EQ(test::Records(app.doc).Unit(1), doc_before.Unit(1));
  ExpectScreenGivenBack();

  const TextScreen& shown = console.ScreenAtKey(0);
  ExpectFrame(shown, 12, 10, 68, 18);
  const Line lines[] = {
      {31, 10, kWhiteOnBlue, " Fit Bar/Experince "},
      {14, 12, kYellowOnBlue, "This will fit the Experinice to match the bars of all"},
      {14, 13, kYellowOnBlue, "units, in a random way. This is so the a units actual"},
      {14, 14, kYellowOnBlue, "can get more experinice, during a battle."},
      {14, 15, kYellowOnBlue, "Ex. a unit with 3 bars will get a random experinice"},
      {14, 16, kYellowOnBlue, "number between 300-399."},
      {29, 18, kWhiteOnBlue, " ESC:Return F10:Do it "},
  };
  ExpectLines(shown, lines);
  // Keys that do nothing leave the window as it was drawn.
  EXPECT_TRUE(console.ScreenAtKey(5).SameView(shown));
}

TEST_F(BulkToolJourney, FitExperienceOnF10GivesEveryUnitALevelInItsHundred) {
  // The starting level 9999 lies outside each range the bars allow: 0-99, 300-399, 500-599 and
  // 25500-25599. A unit the tool skipped would therefore fail the range check below.
  for (unsigned bars : {0u, 3u, 5u, 255u, 3u, 3u}) AddUnit(bars, 9999);
  const ScenarioRecords doc_before = app.doc.Records();
  app.random_seed = [] { return 77u; };
  console.Add({'a', key::F10});

  FitExperienceToBars(app);

  EXPECT_EQ(console.KeysLeft(), 0u);
  for (int n = 1; n <= test::Records(app.doc).unit_count; ++n) {
    const unsigned bars = doc_before.Unit(n).Get(unit::ExperienceBar);
    const unsigned level = app.doc.Unit(n).Get(unit::ExperienceLevel);
    EXPECT_GE(level, bars * 100) << n;
    EXPECT_LE(level, bars * 100 + 99) << n;
    // Puts the old level back into a copy of the changed unit and compares whole records. If the
    // tool touched another byte, the copies differ, without the test having to name the other
    // fields.
    UnitRecord level_put_back = test::Records(app.doc).Unit(n);
    level_put_back.Set(unit::ExperienceLevel, doc_before.Unit(n).Get(unit::ExperienceLevel));
    EXPECT_EQ(level_put_back, doc_before.Unit(n)) << "only the level changes, unit " << n;
  }
  ExpectScreenGivenBack();

  // The run's seed is the app's: the same seed on the same units gives the same levels.
  const ScenarioRecords first_run = app.doc.Records();
  // The second run must start from the same records as the first, so that the fixed seed 77 is
  // what makes the results comparable.
  test::Records(app.doc) = doc_before;
  console.Add({key::F10});
  FitExperienceToBars(app);
  for (int n = 1; n <= test::Records(app.doc).unit_count; ++n) EXPECT_EQ(test::Records(app.doc).Unit(n), first_run.Unit(n)) << n;
}

TEST_F(BulkToolJourney, FitExperienceSeedsAnewOnEveryF10) {
  // With bars 2 each level is one of the 100 values 200-299, so a single unit could draw the same
  // number twice by chance. Twelve units make it very unlikely that two differently seeded runs
  // agree throughout.
  for (int n = 0; n < 12; ++n) AddUnit(2, 0);
  std::uint32_t next_seed = 1;
  int seeds_asked = 0;
  // Hands out 1, then 2, and counts the requests. Two requests for two runs over twelve units show
  // that a seed is taken per run and not per unit. The counters are captured by reference and must
  // outlive both calls.
  app.random_seed = [&] {
    ++seeds_asked;
    return next_seed++;
  };
  console.Add({key::F10, key::F10});

  FitExperienceToBars(app);
  const ScenarioRecords first = app.doc.Records();
  FitExperienceToBars(app);

  EXPECT_EQ(seeds_asked, 2);
  bool differ = false;
  for (int n = 1; n <= test::Records(app.doc).unit_count; ++n) differ |= first.Unit(n) != test::Records(app.doc).Unit(n);
  EXPECT_TRUE(differ);
}

TEST_F(BulkToolJourney, FitExperienceFromTheClockAndWithNoUnits) {
  AddUnit(4, 0);
  console.Add({key::F10});
  // app.random_seed is left as App sets it up, so the exact level cannot be foretold. Four bars
  // only fix the range 400-499.
  FitExperienceToBars(app);
  EXPECT_GE(app.doc.Unit(1).Get(unit::ExperienceLevel), 400u);
  EXPECT_LE(app.doc.Unit(1).Get(unit::ExperienceLevel), 499u);

  // Lowering the count leaves unit 1's record in the array. Comparing the whole array afterwards
  // shows that the tool goes by the count and leaves records beyond it alone.
  test::Records(app.doc).unit_count = 0;
  const ScenarioRecords doc_before = app.doc.Records();
  console.Add({key::F10});
  FitExperienceToBars(app);
  EXPECT_EQ(test::Records(app.doc).units, doc_before.units);
  ExpectScreenGivenBack();
}

TEST_F(BulkToolJourney, TheUnitEditorPanelShowsEachToolsChangesAtOnce) {
  AddUnit(0, 0);
  // F4 changes only values still at 0/0/0/10 and goes by player, so the pattern bytes from AddUnit
  // are overwritten to make this an untouched P1 unit. Code 0 lets the first field of F5, left
  // empty, match it.
  UnitRecord& u = test::Records(app.doc).Unit(1);
  u.Set(unit::Player, 0);
  u.Set(unit::Entrenchment, 0);
  u.Set(unit::CurrentStrength, 10);
  u.Set(unit::UnitCode, 0);
  app.random_seed = [] { return 5u; };
  console.Add({key::F3, key::Down});
  console.AddText("7");  // P1's bars
  console.Add({key::F10, key::F4, key::F10, key::F5, key::Tab});
  console.AddText("900");
  console.Add({key::F10, key::Esc});

  EditUnitData(app);

  // Reads the panel value as text up to its first blank. If the ten cells hold no blank, find
  // gives npos and substr returns them whole.
  const auto panel_value = [&](std::size_t at_key, int row) {
    const std::string cells = TextAt(console.ScreenAtKey(at_key), 70, row, 10);
    return cells.substr(0, cells.find(' '));
  };
  // The keys number F3 = 0, Down = 1, "7" = 2, F10 = 3, F4 = 4, F10 = 5, F5 = 6, Tab = 7, "900" =
  // 8 to 10, F10 = 11 and Esc = 12. The screen at the key after each F10 is thus the editor's
  // panel just after that tool closed.
  EXPECT_EQ(panel_value(4, 37), "7");  // bars, after F3
  const unsigned level = app.doc.Unit(1).Get(unit::ExperienceLevel);
  EXPECT_GE(level, 700u);
  EXPECT_LE(level, 799u);
  EXPECT_EQ(panel_value(6, 36), std::to_string(level));  // after F4
  EXPECT_EQ(panel_value(12, 8), "900");                  // unit code, after F5
}

// One entry field as the form shows it: dots where nothing is typed.
struct FieldSpot {
  int column, row, width;
};

// active_index counts from 0, while the failure messages count fields from 1. The active field is
// told apart only by its black background; character 0xFA is the raised dot that fills an empty
// field.
void ExpectEmptyFields(const TextScreen& s, std::span<const FieldSpot> spots, int active_index) {
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const FieldSpot& f = spots[i];
    const std::uint8_t attr = static_cast<int>(i) == active_index ? Attr(14, 0) : Attr(14, 1);
    EXPECT_EQ(TextAt(s, f.column, f.row, f.width), std::string(static_cast<std::size_t>(f.width), '\xFA'))
        << "field " << i + 1;
    EXPECT_TRUE(AttrRun(s, f.column, f.row, f.width, attr)) << "field " << i + 1;
  }
}

// The sixteen fields of global unit editing, in id order: down each player's column.
std::vector<FieldSpot> GlobalFieldSpots() {
  // Index 0 to 3 are P1's level, bar, entrenchment and strength, index 4 to 7 are P2's, and so on
  // to index 15, P4's strength at column 54, row 17. The ring test relies on this order.
  std::vector<FieldSpot> spots;
  for (int column : {36, 42, 48, 54})
    for (FieldSpot s : {FieldSpot{column, 14, 5}, {column, 15, 3}, {column, 16, 3}, {column, 17, 2}})
      spots.push_back(s);
  return spots;
}

// The array order is the order of the ring: old code and new code side by side on row 16, then
// appearance, mount code and name entry downwards.
constexpr FieldSpot kSwitchFieldSpots[] = {{43, 16, 5}, {59, 16, 5}, {43, 18, 5}, {43, 19, 5}, {43, 20, 5}};

class GlobalUnitEditingJourney : public BulkToolJourney {
 protected:
  // One unit per player 0..5, each at the defaults 0/0/0/10.
  void AddUnitsOfEveryPlayer() {
    // Unit n belongs to player n - 1. The window's P1 to P4 are players 0 to 3, so units 5 and 6
    // have no column and serve to show that other players are left alone.
    for (unsigned player = 0; player <= 5; ++player) {
      AddUnit(0, 0);
      UnitRecord& u = test::Records(app.doc).Unit(test::Records(app.doc).unit_count);
      u.Set(unit::Player, player);
      u.Set(unit::Entrenchment, 0);
      u.Set(unit::CurrentStrength, 10);
      u.Set(unit::TotalStrength, 10);
    }
  }
  // Joins the values in the order of the window's own 0/0/0/10 note, with the total strength
  // added, so one failed comparison prints the unit's whole state.
  static std::string Stats(const UnitRecord& u) {
    return std::to_string(u.Get(unit::ExperienceLevel)) + "/" + std::to_string(u.Get(unit::ExperienceBar)) +
           "/" + std::to_string(u.Get(unit::Entrenchment)) + "/" + std::to_string(u.Get(unit::CurrentStrength)) +
           " total " + std::to_string(u.Get(unit::TotalStrength));
  }
};

TEST_F(GlobalUnitEditingJourney, ShowsItsWindowWithSixteenEmptyFields) {
  console.Add({key::Esc});
  GlobalUnitEditing(app);
  ExpectScreenGivenBack();

  const TextScreen& shown = console.ScreenAtKey(0);
  ExpectFrame(shown, 15, 10, 65, 25);
  // The labels keep their trailing blank because it reaches up to the first field: 19 characters
  // from column 17 end at column 35, and P1's field starts at 36.
  const Line lines[] = {
      {30, 10, kWhiteOnBlue, " Global Unit editing "},
      {17, 12, kYellowOnBlue, "To all units of  : P1    P2    P3    P4"},
      {17, 14, kWhiteOnBlue, "Experince level  : "},
      {17, 15, kWhiteOnBlue, "Experince bar    : "},
      {17, 16, kWhiteOnBlue, "Entrenchment     : "},
      {17, 17, kWhiteOnBlue, "Current strenght : "},
      {17, 19, kYellowOnBlue, "*Note; The data for the unit only get changed"},
      {17, 20, kYellowOnBlue, "if it has one of the following stats 0/0/0/10."},
      {17, 21, kYellowOnBlue, "Ex;If a unit has 100/1/0/10, and you change the"},
      {17, 22, kYellowOnBlue, "global to 200/2/3/12, it will have 100/1/3/12."},
      {17, 23, kYellowOnBlue, "One more: 0/0/8/10, set 100/1/3/15 = 100/1/8/15."},
      {29, 25, kWhiteOnBlue, " ESC:Return F10:Do it "},
  };
  ExpectLines(shown, lines);
  ExpectEmptyFields(shown, GlobalFieldSpots(), 0);
}

TEST_F(GlobalUnitEditingJourney, TheFieldsFormOneRingDownEachPlayersColumn) {
  const std::vector<FieldSpot> spots = GlobalFieldSpots();
  // Down from field 1 through all sixteen and back to 1, then Up back to 16; Tab and Shift-Tab
  // cross the same seam between 16 and 1.
  for (int i = 0; i < 16; ++i) console.Add({key::Down});
  console.Add({key::Up, key::Tab, key::ShiftTab, key::Esc});
  GlobalUnitEditing(app);

  // Screen i is taken before key i acts, so i Downs have been handled by then. At i = 16 the
  // remainder is 0: the sixteenth Down has gone from the last field back to the first.
  for (int i = 0; i <= 16; ++i) ExpectEmptyFields(console.ScreenAtKey(static_cast<std::size_t>(i)), spots, i % 16);
  ExpectEmptyFields(console.ScreenAtKey(17), spots, 15);
  ExpectEmptyFields(console.ScreenAtKey(18), spots, 0);
  ExpectEmptyFields(console.ScreenAtKey(19), spots, 15);
}

TEST_F(GlobalUnitEditingJourney, F10AppliesEachColumnToItsOwnPlayersUnits) {
  AddUnitsOfEveryPlayer();
  // P1: bars 1 only; P2: 300/3/2/12; P3 and P4 left empty.
  console.Add({key::Enter});
  console.AddText("1");
  // The first Enter left P1's level empty. These three leave the bar, pass entrenchment and
  // strength, and land on P2's level, where the next text starts; each \r in it moves one field
  // on.
  console.Add({key::Enter, key::Enter, key::Enter});
  console.AddText("300\r3\r2\r12");
  console.Add({key::F10});

  GlobalUnitEditing(app);

  EXPECT_EQ(console.KeysLeft(), 0u);
  // Only the bar was typed for P1. The empty level, entrenchment and strength leave 0, 0 and 10 as
  // they were, and an empty strength is not refused.
  EXPECT_EQ(Stats(test::Records(app.doc).Unit(1)), "0/1/0/10 total 10");
  // The total follows the new current strength from 10 to 12, although the window has no field for
  // it.
  EXPECT_EQ(Stats(test::Records(app.doc).Unit(2)), "300/3/2/12 total 12");
  for (int n = 3; n <= 6; ++n) EXPECT_EQ(Stats(test::Records(app.doc).Unit(n)), "0/0/0/10 total 10") << n;
  ExpectScreenGivenBack();
}

TEST_F(GlobalUnitEditingJourney, EscAfterTypingChangesNothingAndReopeningShowsZeros) {
  AddUnitsOfEveryPlayer();
  const ScenarioRecords doc_before = app.doc.Records();
  console.AddText("200\r2\r3\r12");  // stays in P1's strength field
  console.Add({key::Esc});
  GlobalUnitEditing(app);
  EXPECT_EQ(test::Records(app.doc).units, doc_before.units);
  ExpectScreenGivenBack();

  // KeysUsed is the number of the next key to be read, here 11 (ten typed characters and Esc). The
  // second call reads keys 11 and 12, so second_opening + 2 is the first screen of the third call.
  const std::size_t second_opening = console.KeysUsed();
  console.AddText("5");
  console.Add({key::F10, key::Esc});
  GlobalUnitEditing(app);
  GlobalUnitEditing(app);
  // Had the entries of the cancelled call survived, the bar, entrenchment and strength would now
  // be 2, 3 and 12.
  EXPECT_EQ(Stats(test::Records(app.doc).Unit(1)), "5/0/0/10 total 10");
  ExpectEmptyFields(console.ScreenAtKey(second_opening), GlobalFieldSpots(), 0);
  ExpectEmptyFields(console.ScreenAtKey(second_opening + 2), GlobalFieldSpots(), 0);
}

TEST_F(GlobalUnitEditingJourney, AStrengthOutsideOneToFifteenIsRefused) {
  AddUnitsOfEveryPlayer();
  const ScenarioRecords doc_before = app.doc.Records();
  console.Add({key::Up});  // round the ring to P4's strength
  console.AddText("16");
  console.Add({key::F10, 'x', key::Esc});
  GlobalUnitEditing(app);

  // Key 4 is the 'x' that answers the message; Up, '1', '6' and F10 come before it. The window
  // stays open after the refusal, so Esc is still needed to leave.
  const TextScreen& refused = console.ScreenAtKey(4);
  EXPECT_NE(test::RowText(refused, 24).find("Error value must be in the range 1 to 15 - press any key & correct"),
            std::string::npos);
  EXPECT_EQ(test::Records(app.doc).units, doc_before.units);
}

class SwitchUnitCodesJourney : public BulkToolJourney {
 protected:
  // Appearance 77 and mount code 88 match none of the values the tests type, so an overwritten
  // field can be told from an untouched one.
  void AddUnitWithCode(unsigned code, unsigned name_entry) {
    AddUnit(2, 250);
    UnitRecord& u = test::Records(app.doc).Unit(test::Records(app.doc).unit_count);
    u.Set(unit::UnitCode, code);
    u.Set(unit::UnitAppearance, 77);
    u.Set(unit::UnitMountCode, 88);
    u.Set(unit::NameEntry, name_entry);
  }
};

TEST_F(SwitchUnitCodesJourney, ShowsItsWindowWithFiveEmptyFields) {
  console.Add({key::Esc});
  SwitchUnitCodes(app);
  ExpectScreenGivenBack();

  const TextScreen& shown = console.ScreenAtKey(0);
  ExpectFrame(shown, 12, 10, 68, 25);
  // On row 16 text and fields meet without a gap: label in columns 14-42, field in 43-47, label in
  // 48-58, and the second field from 59.
  const Line lines[] = {
      {34, 10, kWhiteOnBlue, " Switch unit "},
      {14, 12, kYellowOnBlue, "This will change all units with the inputed code to"},
      {14, 13, kYellowOnBlue, "the new code."},
      {14, 14, kYellowOnBlue, "Good for making mass bunkers/airborn/ships units."},
      {14, 16, kWhiteOnBlue, "Change all units with code : "},
      {48, 16, kWhiteOnBlue, " to code : "},
      {14, 18, kWhiteOnBlue, "Give them Unit apperence   : "},
      {48, 18, kWhiteOnBlue, " "},
      {14, 19, kWhiteOnBlue, "          Unit mount code  : "},
      {14, 20, kWhiteOnBlue, "          Unit Name entry  : "},
      {14, 22, kYellowOnBlue, "* Changes ALL units with the entered unit code."},
      {14, 23, kYellowOnBlue, "* If \"Name entry\" is 0 it does not get changes."},
      {29, 25, kWhiteOnBlue, " ESC:Return F10:Do it "},
  };
  ExpectLines(shown, lines);
  ExpectEmptyFields(shown, kSwitchFieldSpots, 0);
}

TEST_F(SwitchUnitCodesJourney, TheFiveFieldsFormOneRing) {
  console.Add({key::Tab, key::Tab, key::Tab, key::Tab, key::Tab, key::ShiftTab, key::Esc});
  SwitchUnitCodes(app);
  // Entry i is the field active before key i acts. Five Tabs lead from 0 round to 0, and Shift-Tab
  // goes back over the seam to 4.
  const int active[] = {0, 1, 2, 3, 4, 0, 4};
  for (std::size_t i = 0; i < std::size(active); ++i)
    ExpectEmptyFields(console.ScreenAtKey(i), kSwitchFieldSpots, active[i]);
}

TEST_F(SwitchUnitCodesJourney, F10SwitchesEveryUnitOfTheCode) {
  struct Case {
    const char* what;
    const char* typed;
    unsigned name_entry_after;  // 0: each unit keeps its own
  };
  // The third field is left empty by the doubled \r, so both cases ask for appearance 0 and mount
  // code 12. The first case stops in the mount field and never enters a name.
  const Case cases[] = {
      {"name entry left empty", "500\r900\r\r12", 0},
      {"name entry 37", "500\r900\r\r12\r37", 37},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The records are reused. AddUnit rewrites each byte, so nothing the first case changed leaks
    // into the second.
    test::Records(app.doc).unit_count = 0;
    AddUnitWithCode(500, 11);
    AddUnitWithCode(501, 12);
    AddUnitWithCode(500, 13);
    AddUnitWithCode(500, 14);
    const ScenarioRecords before = app.doc.Records();
    console.AddText(c.typed);
    console.Add({key::F10});

    SwitchUnitCodes(app);

    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_EQ(test::Records(app.doc).Unit(2), before.Unit(2));
    for (int n : {1, 3, 4}) {
      const UnitRecord& u = test::Records(app.doc).Unit(n);
      EXPECT_EQ(u.Get(unit::UnitCode), 900u);
      // An empty appearance is written as 0 over the 77, unlike an empty name entry, which leaves
      // the unit's own value.
      EXPECT_EQ(u.Get(unit::UnitAppearance), 0u);
      EXPECT_EQ(u.Get(unit::UnitMountCode), 12u);
      EXPECT_EQ(u.Get(unit::NameEntry), c.name_entry_after ? c.name_entry_after : before.Unit(n).Get(unit::NameEntry));
      EXPECT_EQ(u.Get(unit::ExperienceLevel), 250u);
    }
  }
}

TEST_F(SwitchUnitCodesJourney, EscAfterTypingChangesNothingAndReopeningShowsZeros) {
  AddUnitWithCode(500, 11);
  AddUnitWithCode(0, 12);
  const ScenarioRecords doc_before = app.doc.Records();
  console.AddText("500\r900\r1\r2\r3");
  console.Add({key::Esc});
  SwitchUnitCodes(app);
  EXPECT_EQ(test::Records(app.doc).units, doc_before.units);

  // Reopened, every entry is 0 again: F10 at once gives the units of code 0 look and mount 0.
  const std::size_t second_opening = console.KeysUsed();
  console.Add({key::F10});
  SwitchUnitCodes(app);
  ExpectEmptyFields(console.ScreenAtKey(second_opening), kSwitchFieldSpots, 0);
  // Its code is 500, so it would be switched to 900 if the entries typed before Esc were still
  // there.
  EXPECT_EQ(test::Records(app.doc).Unit(1), doc_before.Unit(1));
  EXPECT_EQ(app.doc.Unit(2).Get(unit::UnitAppearance), 0u);
  EXPECT_EQ(app.doc.Unit(2).Get(unit::UnitMountCode), 0u);
  EXPECT_EQ(app.doc.Unit(2).Get(unit::NameEntry), 12u);
  ExpectScreenGivenBack();
}

}  // namespace
}  // namespace scn
