/*
 * Checks the rules that change many units at once: filling in default stats by player, drawing a
 * random experience level that agrees with the bars, and switching units from one code to another.
 * The tests build patterned records, run a rule over UnitsInUse, then compare both the fields that
 * should change and the bytes that should not. Units are numbered from 1 and unit_count limits how
 * far a rule reaches, so some tests place a record beyond it to prove that it stays as it was. The
 * random rule takes its generator from the caller, which lets a seed repeat a run.
 */
#include "editors/units/bulk_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "support/document_edits.h"

namespace scn {
namespace {

using test::UnitsInUse;

// The member order is relied on by the brace lists in the tests and by StatsOf. The comparison
// lets a whole set of stats be checked in one EXPECT_EQ.
struct Stats {
  unsigned level, bars, entrenchment, current, total;
  friend bool operator==(const Stats&, const Stats&) = default;
};

UnitRecord UnitWith(unsigned player, Stats s) {
  UnitRecord u;
  // Gives neighbouring bytes different values before the named fields are set, so that a stray
  // write or a shifted field is likely to show in a comparison of whole records.
  for (std::size_t i = 0; i < u.bytes.size(); ++i) u.bytes[i] = static_cast<std::uint8_t>(0xA0 + i);
  u.Set(unit::Player, player);
  u.Set(unit::ExperienceLevel, s.level);
  u.Set(unit::ExperienceBar, s.bars);
  u.Set(unit::Entrenchment, s.entrenchment);
  u.Set(unit::CurrentStrength, s.current);
  u.Set(unit::TotalStrength, s.total);
  return u;
}

Stats StatsOf(const UnitRecord& u) {
  return {u.Get(unit::ExperienceLevel), u.Get(unit::ExperienceBar), u.Get(unit::Entrenchment),
          u.Get(unit::CurrentStrength), u.Get(unit::TotalStrength)};
}

// Every byte but the named fields is as it was.
void ExpectOnlyChanged(const UnitRecord& before, const UnitRecord& after,
                       std::initializer_list<RecordField> fields) {
  // Works on copies: the named fields are set to 0 in both, and what is left must be equal. It
  // says nothing about the values of those fields, so callers check them separately.
  UnitRecord masked_before = before, masked_after = after;
  for (const RecordField& f : fields) {
    masked_before.Set(f, 0);
    masked_after.Set(f, 0);
  }
  EXPECT_EQ(masked_before, masked_after);
}

TEST(GlobalUnitSettings, OnlyDefaultStatsTakeTheColumnOfTheUnitsOwnPlayer) {
  struct Case {
    const char* what;
    unsigned player;
    Stats before;
    GlobalUnitSettings column;  // put in the unit's own player's column when player < 4
    Stats after;
  };
  // A stat takes the column's entry only while it stands at its default: 0 for level, bars and
  // entrenchment, 10 for current strength. Total strength follows current strength and is not
  // tested itself: in example two 10 of 13 becomes 15 of 15, while 9 of 11 stays although the
  // entry is 12. An entry of 0 is empty and changes nothing, so 10 of 14 stays with strength entry
  // 0.
  const Case cases[] = {
      {"note example one", 0, {100, 1, 0, 10, 10}, {200, 2, 3, 12}, {100, 1, 3, 12, 12}},
      {"note example two", 0, {0, 0, 8, 10, 13}, {100, 1, 3, 15}, {100, 1, 8, 15, 15}},
      {"all defaults", 1, {0, 0, 0, 10, 10}, {300, 3, 2, 12}, {300, 3, 2, 12, 12}},
      {"strength 9 stays", 2, {0, 0, 0, 9, 11}, {300, 3, 2, 12}, {300, 3, 2, 9, 11}},
      {"empty strength entry", 3, {0, 0, 0, 10, 14}, {300, 3, 2, 0}, {300, 3, 2, 10, 14}},
      {"nothing at default", 3, {7, 2, 1, 5, 6}, {300, 3, 2, 12}, {7, 2, 1, 5, 6}},
      {"all entries empty", 0, {0, 0, 0, 10, 10}, {}, {0, 0, 0, 10, 10}},
      {"player 4", 4, {0, 0, 0, 10, 10}, {}, {0, 0, 0, 10, 10}},
      {"player 5", 5, {0, 0, 0, 10, 10}, {}, {0, 0, 0, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScenarioRecords doc;
    doc.unit_count = 1;
    doc.Unit(1) = UnitWith(c.player, c.before);
    const UnitRecord before = doc.Unit(1);
    // Every column is filled, so a unit of player 4 or more would show any column's reach.
    GlobalSettingsByPlayer settings;
    // For players 0 to 3 the other three columns keep these values too, so reading the wrong
    // column shows up in the result.
    settings.fill({999, 9, 9, 15});
    if (c.player < 4) settings[c.player] = c.column;

    ApplyGlobalSettings(UnitsInUse(doc), settings);

    EXPECT_EQ(StatsOf(doc.Unit(1)), c.after);
    // The five stats were compared above; this covers the rest of the record, the player included.
    ExpectOnlyChanged(before, doc.Unit(1),
                      {unit::ExperienceLevel, unit::ExperienceBar, unit::Entrenchment,
                       unit::CurrentStrength, unit::TotalStrength});
  }
}

TEST(GlobalUnitSettings, AColumnReachesOnlyTheUnitsOfItsPlayer) {
  ScenarioRecords doc;
  doc.unit_count = 5;
  // Units 1 to 5 belong to players 0 to 4, so unit 2 is the one that column 1 should reach and
  // unit 5 has no column at all.
  for (int n = 1; n <= 5; ++n) doc.Unit(n) = UnitWith(static_cast<unsigned>(n - 1), {0, 0, 0, 10, 10});
  GlobalSettingsByPlayer settings{};
  settings[1] = {300, 3, 2, 12};

  ApplyGlobalSettings(UnitsInUse(doc), settings);

  EXPECT_EQ(StatsOf(doc.Unit(2)), (Stats{300, 3, 2, 12, 12}));
  for (int n : {1, 3, 4, 5}) EXPECT_EQ(StatsOf(doc.Unit(n)), (Stats{0, 0, 0, 10, 10})) << n;
}

TEST(GlobalUnitSettings, UnitsBeyondTheCountAreNotTouched) {
  ScenarioRecords doc;
  doc.unit_count = 1;
  doc.Unit(1) = UnitWith(0, {0, 0, 0, 10, 10});
  // Same player and same defaults as unit 1, so nothing but the count keeps the rule away from it.
  doc.Unit(2) = UnitWith(0, {0, 0, 0, 10, 10});
  GlobalSettingsByPlayer settings{};
  settings[0] = {1, 1, 1, 1};
  ApplyGlobalSettings(UnitsInUse(doc), settings);
  EXPECT_EQ(StatsOf(doc.Unit(1)), (Stats{1, 1, 1, 1, 1}));
  EXPECT_EQ(StatsOf(doc.Unit(2)), (Stats{0, 0, 0, 10, 10}));

  doc.unit_count = 0;
  // The first run changed unit 1, so it is put back to the defaults; otherwise the rule would have
  // nothing to change and the empty range would prove nothing.
  doc.Unit(1) = UnitWith(0, {0, 0, 0, 10, 10});
  ApplyGlobalSettings(UnitsInUse(doc), settings);
  EXPECT_EQ(StatsOf(doc.Unit(1)), (Stats{0, 0, 0, 10, 10}));
}

// Makes one unit for each entry of bars. The level starts at 65535, outside the hundred of any bar
// value used here, so a unit that was skipped fails the range check. The players run through 0 to
// 6, which shows that the rule does not depend on them.
ScenarioRecords UnitsWithBars(std::initializer_list<unsigned> bars) {
  ScenarioRecords doc;
  for (unsigned b : bars) {
    // Raised first because units count from 1: the first entry goes to Unit(1).
    ++doc.unit_count;
    doc.Unit(doc.unit_count) = UnitWith(static_cast<unsigned>(doc.unit_count % 7), {65535, b, 0, 10, 10});
  }
  return doc;
}

TEST(FitExperience, EveryUnitLandsInTheHundredOfItsBars) {
  // 0 bars must give 0 to 99 and 255 bars 25500 to 25599, so both ends of the list are covered by
  // the same formula.
  const std::initializer_list<unsigned> bars = {0, 3, 5, 255, 0, 3, 5, 255, 1, 1, 1, 1};
  ScenarioRecords doc = UnitsWithBars(bars);
  doc.Unit(13) = UnitWith(0, {4444, 2, 0, 10, 10});  // beyond the count
  const ScenarioRecords before = doc;
  std::mt19937 generator(12345);

  FitExperience(UnitsInUse(doc), generator);

  for (int n = 1; n <= doc.unit_count; ++n) {
    const unsigned b = before.Unit(n).Get(unit::ExperienceBar);
    const unsigned level = doc.Unit(n).Get(unit::ExperienceLevel);
    EXPECT_GE(level, b * 100) << "unit " << n;
    EXPECT_LE(level, b * 100 + 99) << "unit " << n;
    ExpectOnlyChanged(before.Unit(n), doc.Unit(n), {unit::ExperienceLevel});
  }
  EXPECT_EQ(doc.Unit(13), before.Unit(13));
}

TEST(FitExperience, DifferentSeedsGiveDifferentSpreadsAndTheSameSeedTheSameLevels) {
  ScenarioRecords first = UnitsWithBars({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
  // Copied before either run, so a difference afterwards can come only from the seeds.
  ScenarioRecords second = first;
  std::mt19937 a(1), b(2);
  FitExperience(UnitsInUse(first), a);
  FitExperience(UnitsInUse(second), b);

  std::set<unsigned> levels;
  bool runs_differ = false;
  for (int n = 1; n <= first.unit_count; ++n) {
    levels.insert(first.Unit(n).Get(unit::ExperienceLevel));
    // One differing unit is enough; single units may well draw the same level from both seeds.
    runs_differ |= first.Unit(n) != second.Unit(n);
  }
  EXPECT_TRUE(runs_differ);
  EXPECT_GT(levels.size(), 1u);

  // The same seed gives the same levels, so a test can fix a run.
  ScenarioRecords repeated = UnitsWithBars({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
  // Generator a has moved on during the first run, so repeating that run takes a new one with the
  // same seed.
  std::mt19937 again(1);
  FitExperience(UnitsInUse(repeated), again);
  for (int n = 1; n <= first.unit_count; ++n) EXPECT_EQ(repeated.Unit(n), first.Unit(n)) << n;
}

// The levels spread over the whole hundred: 400 units of 4 bars reach most of 400..499,
// both ends included.
TEST(FitExperience, LevelsSpreadOverTheWholeHundred) {
  ScenarioRecords doc;
  doc.unit_count = kMaxUnits;
  for (int n = 1; n <= kMaxUnits; ++n) doc.Unit(n) = UnitWith(1, {0, 4, 0, 10, 10});
  // The seed is fixed because the checks below could fail by chance: 400 even draws from 100
  // values miss about two of them on average, and the missing one could be 400 or 499.
  std::mt19937 generator(99);
  FitExperience(UnitsInUse(doc), generator);
  std::set<unsigned> levels;
  for (int n = 1; n <= kMaxUnits; ++n) levels.insert(doc.Unit(n).Get(unit::ExperienceLevel));
  EXPECT_GT(levels.size(), 90u);
  // The set is sorted, so its first and last elements are the lowest and highest level drawn.
  EXPECT_EQ(*levels.begin(), 400u);
  EXPECT_EQ(*levels.rbegin(), 499u);
}

// Stats and player are the same for all these units, so the tests differ just in the four fields
// that a switch may write.
UnitRecord UnitWithCode(unsigned code, unsigned appearance, unsigned mount, unsigned name) {
  UnitRecord u = UnitWith(1, {50, 2, 3, 8, 9});
  u.Set(unit::UnitCode, code);
  u.Set(unit::UnitAppearance, appearance);
  u.Set(unit::UnitMountCode, mount);
  u.Set(unit::NameEntry, name);
  return u;
}

TEST(SwitchCodes, TurnsEveryUnitOfTheCodeAndLeavesTheRest) {
  struct Case {
    const char* what;
    // The values are, in order, the code to look for, the new code, the new appearance, the new
    // mount code and the name entry.
    SwitchUnitRequest request;
    // Indexed by the order of switching, not by unit number: units 1, 3 and 4 use entries 0, 1 and
    // 2.
    unsigned name_entries[3];  // of the three switched units
  };
  const Case cases[] = {
      {"name entry 0 keeps each unit's own", {500, 900, 0, 12, 0}, {11, 22, 33}},
      {"name entry 37 is given to all", {500, 900, 0, 12, 37}, {37, 37, 37}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScenarioRecords doc;
    doc.unit_count = 4;
    doc.Unit(1) = UnitWithCode(500, 7, 8, 11);
    doc.Unit(2) = UnitWithCode(501, 7, 8, 44);
    doc.Unit(3) = UnitWithCode(500, 0, 0, 22);
    // Starts with appearance 65535 so that the request's 0 is seen to be written. Zero means
    // "keep" for the name entry but is an ordinary value for the appearance.
    doc.Unit(4) = UnitWithCode(500, 65535, 3, 33);
    const ScenarioRecords before = doc;

    SwitchCodes(UnitsInUse(doc), c.request);

    int switched = 0;
    for (int n : {1, 3, 4}) {
      const UnitRecord& u = doc.Unit(n);
      EXPECT_EQ(u.Get(unit::UnitCode), 900u);
      EXPECT_EQ(u.Get(unit::UnitAppearance), 0u);
      EXPECT_EQ(u.Get(unit::UnitMountCode), 12u);
      EXPECT_EQ(u.Get(unit::NameEntry), c.name_entries[switched++]);
      ExpectOnlyChanged(before.Unit(n), u,
                        {unit::UnitCode, unit::UnitAppearance, unit::UnitMountCode, unit::NameEntry});
    }
    EXPECT_EQ(doc.Unit(2), before.Unit(2));
  }
}

// An empty request is not a request to do nothing: its code 0 matches units whose code is 0, and
// they lose appearance and mount. The name entry 7 stays, since 0 there keeps the unit's own.
TEST(SwitchCodes, AllZeroEntriesClearLookAndMountOfCodeZeroUnits) {
  ScenarioRecords doc;
  doc.unit_count = 2;
  doc.Unit(1) = UnitWithCode(0, 5, 6, 7);
  doc.Unit(2) = UnitWithCode(1, 5, 6, 7);
  const ScenarioRecords before = doc;

  SwitchCodes(UnitsInUse(doc), {});

  EXPECT_EQ(doc.Unit(1).Get(unit::UnitCode), 0u);
  EXPECT_EQ(doc.Unit(1).Get(unit::UnitAppearance), 0u);
  EXPECT_EQ(doc.Unit(1).Get(unit::UnitMountCode), 0u);
  EXPECT_EQ(doc.Unit(1).Get(unit::NameEntry), 7u);
  EXPECT_EQ(doc.Unit(2), before.Unit(2));
}

// A unit that already holds the new code is not one of the switched units, and a unit switched
// to the new code is not switched again: each is tested against its own code before the switch.
TEST(SwitchCodes, EachUnitIsTestedAgainstItsCodeBeforeTheSwitch) {
  struct Case {
    const char* what;
    SwitchUnitRequest request;
    unsigned codes_after[3];
    unsigned appearances_after[3];
  };
  // In the first row unit 2 already has code 900 and must keep appearance 1, although units 1 and
  // 3 arrive at the same code with appearance 4. In the second row the code stays 500, yet the new
  // appearance is still written.
  const Case cases[] = {
      {"to a code another unit holds", {500, 900, 4, 5, 0}, {900, 900, 900}, {4, 1, 4}},
      {"to the same code", {500, 500, 4, 5, 0}, {500, 900, 500}, {4, 1, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScenarioRecords doc;
    doc.unit_count = 3;
    doc.Unit(1) = UnitWithCode(500, 1, 1, 1);
    doc.Unit(2) = UnitWithCode(900, 1, 1, 1);
    doc.Unit(3) = UnitWithCode(500, 1, 1, 1);
    const UnitRecord untouched = doc.Unit(2);

    SwitchCodes(UnitsInUse(doc), c.request);

    for (int n = 1; n <= 3; ++n) {
      EXPECT_EQ(doc.Unit(n).Get(unit::UnitCode), c.codes_after[n - 1]) << n;
      EXPECT_EQ(doc.Unit(n).Get(unit::UnitAppearance), c.appearances_after[n - 1]) << n;
    }
    // Compares the whole record, so the mount and name of the unit that was not asked for are
    // covered too.
    EXPECT_EQ(doc.Unit(2), untouched);
  }
}

}  // namespace
}  // namespace scn
