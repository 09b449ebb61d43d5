// Journeys through the unit editor's three bulk tools, as its F3, F4 and F5 open them.
#include "units/bulk_tools.h"

#include <gtest/gtest.h>

#include "support/screen_text.h"
#include "ui/scripted_console.h"
#include "units/bulk_rules.h"

namespace scn {
namespace {

using test::AttrRun;
using test::TextAt;

// One piece of text the window must show. It starts at a 1-based column and row and has the single
// colour attribute `attr` from its first character to its last, so a text in two colours needs two
// entries.
struct Line {
  int column, row;
  std::uint8_t attr;
  std::string text;
};

class BulkToolJourney : public ::testing::Test {
 protected:
  // The copy in `screen_before` is taken last, after the mode change, the fill and the text.
  // ExpectScreenGivenBack compares with it, so anything drawn after the copy would count as a
  // change made by the tool.
  void SetUp() override {
    app.doc.load_status = 0;
    app.screen.SetLines50();
    // Something for the window to cover and give back, as the unit editor's screen would be.
    app.screen.FillArea(1, 1, 80, 50, 2, 1, 'u');
    app.screen.WriteAt(3, 7, 15, 0, "unit panel");
    screen_before = app.screen;
  }

  // Raises the count first, so the first unit added is number 1. The filler i * 7 wraps at a byte
  // (37 * 7 = 259 is stored as 3) and gives neighbouring bytes different values, so a stray write
  // shows when whole records are compared. The two fields are set after it because the filler
  // would overwrite them.
  void AddUnit(unsigned bars, unsigned level) {
    UnitRecord& u = app.doc.Unit(++app.doc.unit_count);
    for (std::size_t i = 0; i < u.bytes.size(); ++i) u.bytes[i] = static_cast<std::uint8_t>(i * 7);
    u.Set(unit::ExperienceBar, bars);
    u.Set(unit::ExperienceLevel, level);
  }

  void ExpectScreenGivenBack() {
    EXPECT_TRUE(app.screen.SameView(screen_before));
    EXPECT_EQ(app.screen.Rows(), 50);
    EXPECT_EQ(app.screen.GetCursorShape(), CursorShape::Hidden);
  }

  static void ExpectLines(const TextScreen& s, std::span<const Line> lines) {
    for (const Line& l : lines) {
      const int length = static_cast<int>(l.text.size());
      EXPECT_EQ(TextAt(s, l.column, l.row, length), l.text) << "row " << l.row;
      EXPECT_TRUE(AttrRun(s, l.column, l.row, length, l.attr)) << "row " << l.row;
    }
  }

  // Takes the window's corners, borders included; 201 and 188 are the double-line top left and
  // bottom right corners of code page 437. For the window 12,10 to 68,18 the shadow is looked for
  // at 70,11 and 14,19, while 13,19 must still have the 2 on 1 colours that SetUp filled in, as
  // the shadow starts two columns in.
  static void ExpectFrame(const TextScreen& s, int left, int top, int right, int bottom) {
    EXPECT_EQ(s.ReadCharAt(left, top), 201);
    EXPECT_EQ(s.ReadCharAt(right, bottom), 188);
    EXPECT_EQ(s.ReadAttrAt(left, top), Attr(15, 1));
    EXPECT_EQ(s.ReadAttrAt(left + 1, top + 1), Attr(15, 1));
    // The shadow: two columns right of the window, one row below it, black.
    EXPECT_EQ(s.ReadAttrAt(right + 2, top + 1), Attr(0, 0));
    EXPECT_EQ(s.ReadAttrAt(left + 2, bottom + 1), Attr(0, 0));
    EXPECT_EQ(s.ReadAttrAt(left + 1, bottom + 1), Attr(2, 1));
  }

  ScriptedConsole console;
  App app{console};
  TextScreen screen_before;
};

constexpr std::uint8_t kWhiteOnBlue = Attr(15, 1), kYellowOnBlue = Attr(14, 1);

TEST_F(BulkToolJourney, FitExperienceShowsItsWindowAndTakesOnlyF10OrEsc) {
  AddUnit(3, 7);
  const ScenarioDocument doc_before = app.doc;
  console.Add({'x', key::Enter, key::F1, key::MouseRightButton, key::Tab, key::Esc});

  FitExperienceToBars(app);

  // Six keys used means that none of the first five closed the window and that Esc, the sixth,
  // did.
  EXPECT_EQ(console.KeysUsed(), 6u);
  EXPECT_EQ(app.doc.Unit(1), doc_before.Unit(1));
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

// The level is random, so it is checked twice: against its range, where 3 bars allow 300 to 399
// and 255 bars 25500 to 25599, and against the rule run directly on a copy. The starting level
// 9999 lies in none of these ranges, so a unit that was passed over fails.
TEST_F(BulkToolJourney, FitExperienceOnF10GivesEveryUnitALevelInItsHundred) {
  for (unsigned bars : {0u, 3u, 5u, 255u, 3u, 3u}) AddUnit(bars, 9999);
  const ScenarioDocument doc_before = app.doc;
  app.random_seed = [] { return 77u; };
  console.Add({'a', key::F10});

  FitExperienceToBars(app);

  EXPECT_EQ(console.KeysLeft(), 0u);
  // Starts from the document as it was before the tool ran and uses the seed the tool was given,
  // 77. The results agree only if the tool draws its numbers for the units in the same order as
  // FitExperience, and comparing whole records also shows that the other bytes were left alone.
  ScenarioDocument expected = doc_before;
  std::mt19937 generator(77);
  FitExperience(expected, generator);
  for (int n = 1; n <= app.doc.unit_count; ++n) {
    const unsigned bars = doc_before.Unit(n).Get(unit::ExperienceBar);
    const unsigned level = app.doc.Unit(n).Get(unit::ExperienceLevel);
    EXPECT_GE(level, bars * 100) << n;
    EXPECT_LE(level, bars * 100 + 99) << n;
    EXPECT_EQ(app.doc.Unit(n), expected.Unit(n)) << n;
  }
  ExpectScreenGivenBack();
}

// The two runs get seeds 1 and 2. One unit could draw the same level twice by chance, as there are
// only 100 values from 200 to 299, but twelve units all doing so is out of the question in
// practice.
TEST_F(BulkToolJourney, FitExperienceSeedsAnewOnEveryF10) {
  for (int n = 0; n < 12; ++n) AddUnit(2, 0);
  std::uint32_t next_seed = 1;
  int seeds_asked = 0;
  app.random_seed = [&] {
    ++seeds_asked;
    return next_seed++;
  };
  console.Add({key::F10, key::F10});

  FitExperienceToBars(app);
  const ScenarioDocument first = app.doc;
  FitExperienceToBars(app);

  EXPECT_EQ(seeds_asked, 2);
  bool differ = false;
  for (int n = 1; n <= app.doc.unit_count; ++n) differ |= first.Unit(n) != app.doc.Unit(n);
  EXPECT_TRUE(differ);
}

// Here `random_seed` is left as App sets it up, so the result can't be predicted and only its
// range is checked.
TEST_F(BulkToolJourney, FitExperienceFromTheClockAndWithNoUnits) {
  AddUnit(4, 0);
  console.Add({key::F10});
  FitExperienceToBars(app);
  EXPECT_GE(app.doc.Unit(1).Get(unit::ExperienceLevel), 400u);
  EXPECT_LE(app.doc.Unit(1).Get(unit::ExperienceLevel), 499u);

  // The record of unit 1 stays in the store when the count drops to 0. Comparing all of `units`
  // shows that the tool goes by the count and does not touch records beyond it.
  app.doc.unit_count = 0;
  const ScenarioDocument doc_before = app.doc;
  console.Add({key::F10});
  FitExperienceToBars(app);
  EXPECT_EQ(app.doc.units, doc_before.units);
  ExpectScreenGivenBack();
}

}  // namespace
}  // namespace scn
