// scntool merge over small changes of both sides to the demo scenario.
#include <gtest/gtest.h>

#include <functional>

#include "format/scenario_file.h"
#include "interchange/diff/scenario_diff.h"
#include "support/sample_files.h"
#include "support/tool_run.h"

namespace scn {
namespace {

using Patch = std::function<void(test::Bytes&)>;

// Sets one byte, so a field wider than that gets only its first byte changed. The patch keeps a
// reference to `field`, which therefore has to outlive it.
Patch Header(const RecordField& field, std::uint8_t value) {
  return [&field, value](test::Bytes& f) { f[scnfile::kHeaderOffset + field.offset] = value; };
}
// `index` counts from 0, as the reports do: Unit(3, ...) shows up as units[3]. The field is held
// by reference, the index and the value by copy.
Patch Unit(int index, const RecordField& field, unsigned value) {
  return [=, &field](test::Bytes& f) { sample::SetUnitField(f, index, field, value); };
}
// A copy of the last of the demo's units at the end, of another type.
Patch AddUnit(unsigned unit_code) {
  return [unit_code](test::Bytes& f) {
    const auto last = f.begin() + static_cast<std::ptrdiff_t>(scnfile::UnitOffset(sample::kDemoUnitCount));
    // Copied out first, because the insert below may move the buffer and leaves `last` invalid.
    const test::Bytes record(last, last + scnfile::kUnitSize);
    // Just after the last whole record. The division rounds down, so bytes that trail the units
    // stay behind the new one. UnitOffset counts from 1 and SetUnitField from 0: with 36 records
    // the new unit is the 37th and gets index 36.
    const std::size_t at = scnfile::UnitOffset(1) + scnfile::kUnitSize * ((f.size() - scnfile::kUnitsOffset) / scnfile::kUnitSize);
    f.insert(f.begin() + static_cast<std::ptrdiff_t>(at), record.begin(), record.end());
    sample::SetUnitField(f, static_cast<int>((at - scnfile::kUnitsOffset) / scnfile::kUnitSize), unit::UnitCode,
                         unit_code);
  };
}
// Goes by the demo's own unit count, so on a file that was already extended it would take out the
// demo's last unit and not the added one.
Patch RemoveLastUnit() {
  return [](test::Bytes& f) {
    const auto last = f.begin() + static_cast<std::ptrdiff_t>(scnfile::UnitOffset(sample::kDemoUnitCount));
    f.erase(last, last + scnfile::kUnitSize);
  };
}
// Sets the bit with OR, so two such patches on the same cell add up even where their bits share a
// byte.
Patch HexBit(const BitField& bit) {
  return [&bit](test::Bytes& f) { f[scnfile::CellOffset(13, 8) + bit.byte] |= bit.Mask(); };
}
// Replaces one letter of the map's file name, counted from 0: 'X' at 0 turns DEMO.MAP into
// XEMO.MAP.
Patch MapFileLetter(std::size_t at, char letter) {
  return [=](test::Bytes& f) { f[scnfile::kGeneralMapOffset + at] = static_cast<std::uint8_t>(letter); };
}
Patch Trailing(test::Bytes bytes) {
  return [bytes](test::Bytes& f) { f.insert(f.end(), bytes.begin(), bytes.end()); };
}
// Applies the patches in the order given. AddUnit depends on that, since each one finds its place
// from the file's size at that moment: the first becomes unit 36, the second unit 37.
Patch All(std::vector<Patch> patches) {
  return [patches](test::Bytes& f) {
    for (const Patch& p : patches) p(f);
  };
}

test::Bytes Demo(const Patch& patch) {
  test::Bytes f = sample::DemoScenario();
  patch(f);
  return f;
}

// The number of lines a diff of the two would have; the sink takes the text and drops it. Both
// must be valid scenarios, as the results of the split are dereferenced without a check.
std::size_t DiffLines(const test::Bytes& a, const test::Bytes& b) {
  std::string error;
  TextPieces lines([](std::string_view) { return true; });
  return DiffScenarios(*SplitScenario(a, error), *SplitScenario(b, error), lines);
}

class MergeCommand : public ::testing::Test {
 protected:
  // The base is the unpatched demo, and each test adds its own files for the two sides.
  MergeCommand() { test::WriteFile(test::In(dir, "B.SCN"), sample::DemoScenario()); }
  test::TempDir dir;
};

// Every case is merged twice: in place, where a conflict must leave ours as it was, and with -o,
// where the result is written even then.
TEST_F(MergeCommand, MergesEachFieldTakingTheSideThatChangedIt) {
  const struct {
    const char* what;
    Patch ours, theirs;
    Patch merged;  // the expected result; ours' values at the conflicts
    // One line for each conflict, as base -> ours | theirs; empty for a merge without any.
    const char* conflicts;
  } cases[] = {
      {"disjoint fields", Header(header::BrilliantTurns, 5), Unit(3, unit::ExperienceLevel, 300),
       All({Header(header::BrilliantTurns, 5), Unit(3, unit::ExperienceLevel, 300)}), ""},
      {"the same field the same way", Unit(2, unit::Country, 4),
       All({Unit(2, unit::Country, 4), Header(header::VictoryTurns, 7)}),
       All({Unit(2, unit::Country, 4), Header(header::VictoryTurns, 7)}), ""},
      {"a field two ways, another field theirs", Unit(3, unit::ExperienceLevel, 300),
       All({Unit(3, unit::ExperienceLevel, 250), Header(header::VictoryTurns, 7)}),
       All({Unit(3, unit::ExperienceLevel, 300), Header(header::VictoryTurns, 7)}),
       "units[3].experience_level: 150 -> 300 | 250\n"},
      {"a name merges as a whole", MapFileLetter(0, 'X'), MapFileLetter(1, 'Y'), MapFileLetter(0, 'X'),
       "general_map.map_file_name: \"DEMO.MAP\" -> \"XEMO.MAP\" | \"DYMO.MAP\"\n"},
      {"one side adds units and their count, the other edits an old one", Unit(0, unit::Entrenchment, 3),
       All({AddUnit(77), AddUnit(78), [](test::Bytes& f) { sample::AnnounceUnits(f, 38); }}),
       All({Unit(0, unit::Entrenchment, 3), AddUnit(77), AddUnit(78),
            [](test::Bytes& f) { sample::AnnounceUnits(f, 38); }}),
       ""},
      {"both add the same unit", AddUnit(77), AddUnit(77), AddUnit(77), ""},
      {"both add a unit, two ways", AddUnit(77), AddUnit(78), AddUnit(77),
       "units[36].unit_code: absent -> 77 | 78\n"},
      {"the unit count changed on both", AddUnit(77), All({AddUnit(77), AddUnit(78)}), AddUnit(77),
       "units: 36 records -> 37 records | 38 records\n"},
      {"a unit removed that the other side edited", RemoveLastUnit(), Unit(35, unit::ExperienceLevel, 300),
       RemoveLastUnit(),
       "units: 36 records -> 35 records | 36 records\nunits[35].experience_level: 200 -> absent | 300\n"},
      {"a unit edited that the other side removed", Unit(35, unit::ExperienceLevel, 300), RemoveLastUnit(),
       Unit(35, unit::ExperienceLevel, 300),
       "units[35].experience_level: 200 -> 300 | absent\nunits: 36 records -> 36 records | 35 records\n"},
      {"a unit removed that the other side left alone", Header(header::Ground, 1), RemoveLastUnit(),
       All({Header(header::Ground, 1), RemoveLastUnit()}), ""},
      {"one bit of a hex cell's byte each side", HexBit(hexcell::SupplyPlayer1), HexBit(hexcell::SupplyPlayer3),
       All({HexBit(hexcell::SupplyPlayer1), HexBit(hexcell::SupplyPlayer3)}), ""},
      {"bytes after the units one side", Header(header::Ground, 1), Trailing({1, 2, 3}),
       All({Header(header::Ground, 1), Trailing({1, 2, 3})}), ""},
      {"bytes after the units two ways", Trailing({1, 2}), Trailing({3}), Trailing({1, 2}),
       "trailing: \"\" -> \"0102\" | \"03\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const test::Bytes ours = Demo(c.ours), merged = Demo(c.merged);
    const bool clean = std::string(c.conflicts).empty();
    test::WriteFile(test::In(dir, "O.SCN"), ours);
    test::WriteFile(test::In(dir, "T.SCN"), Demo(c.theirs));

    const test::ToolRun in_place = test::RunTool(dir, {"merge", "B.SCN", "O.SCN", "T.SCN"});
    EXPECT_EQ(in_place.out, c.conflicts);
    EXPECT_EQ(in_place.status, clean ? 0 : 1) << in_place.err;
    EXPECT_TRUE(test::ReadBytes(test::In(dir, "O.SCN")) == (clean ? merged : ours));
    if (clean) {  // counted as a diff of ours and the merge counts its lines
      // Only what theirs brings to ours counts. For "disjoint fields" ours already has its own
      // header change, so the one unit field is left and the note says "1 change".
      const std::size_t taken = DiffLines(ours, merged);
      EXPECT_EQ(in_place.err, "O.SCN: note: " + std::to_string(taken) + (taken == 1 ? " change" : " changes") +
                                  " merged from T.SCN\n");
    }

    // A clean merge in place has just replaced O.SCN, so ours is put back for the second run.
    test::WriteFile(test::In(dir, "O.SCN"), ours);
    const test::ToolRun to_out = test::RunTool(dir, {"merge", "B.SCN", "O.SCN", "T.SCN", "-o", "M.SCN"});
    EXPECT_EQ(to_out.out, c.conflicts);
    EXPECT_EQ(to_out.status, clean ? 0 : 1) << to_out.err;
    // Holds for conflicts too: `merged` then carries the values of ours at them, next to the
    // changes of theirs that met no conflict.
    EXPECT_TRUE(test::ReadBytes(test::In(dir, "M.SCN")) == merged);
    EXPECT_TRUE(test::ReadBytes(test::In(dir, "O.SCN")) == ours);
  }
}

TEST_F(MergeCommand, FileNamesInItsNotesAreShownEscaped) {
  // The name holds a real escape byte. The expected note has a doubled backslash, so it asks for
  // the four characters \x1b in place of that byte.
  const std::string theirs = "T\x1b[31m.SCN";
  // Ours equals the base here, so the one change of theirs goes in without a conflict.
  test::WriteFile(test::In(dir, "O.SCN"), sample::DemoScenario());
  test::WriteFile(test::In(dir, theirs), Demo(Header(header::Ground, 1)));
  const test::ToolRun clean = test::RunTool(dir, {"merge", "B.SCN", "O.SCN", theirs});
  EXPECT_EQ(clean.err, "O.SCN: note: 1 change merged from T\\x1b[31m.SCN\n");
  const std::string ours = "O\x1b[31m.SCN";
  // Ours sets Ground to 2 and theirs to 1, so both differ from the base at the same field and the
  // merge has one conflict.
  test::WriteFile(test::In(dir, ours), Demo(Header(header::Ground, 2)));
  const test::ToolRun conflict = test::RunTool(dir, {"merge", "B.SCN", ours, theirs, "-o", "M.SCN"});
  EXPECT_EQ(conflict.err, "M.SCN: note: 1 conflict; written with the values of O\\x1b[31m.SCN at them\n");
}

TEST_F(MergeCommand, BadInputWritesNothingAndNamesTheFile) {
  test::Bytes short_file = sample::DemoScenario();
  short_file.resize(100);
  test::WriteFile(test::In(dir, "O.SCN"), Demo(Header(header::Ground, 1)));
  test::WriteFile(test::In(dir, "SHORT.SCN"), short_file);
  // The faulty file stands in each of the three places in turn, and the last case gives too few
  // names, where the message names the command instead of a file.
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"B.SCN", "O.SCN", "SHORT.SCN"},
       "SHORT.SCN: error: is no scenario: The file is too short: 100 bytes, a scenario has at least 11350.\n"},
      {{"NONE.SCN", "O.SCN", "B.SCN"}, "NONE.SCN: error: cannot be read: it does not exist\n"},
      {{"B.SCN", "SHORT.SCN", "O.SCN", "-o", "M.SCN"},
       "SHORT.SCN: error: is no scenario: The file is too short: 100 bytes, a scenario has at least 11350.\n"},
      {{"B.SCN", "O.SCN"}, "scntool merge: error: takes three scenario files: BASE OURS THEIRS\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    std::vector<std::string> args{"merge"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const test::ToolRun run = test::RunTool(dir, args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
    // The cases share these files, so a run that changed one would also spoil the input of the
    // next.
    EXPECT_TRUE(test::ReadBytes(test::In(dir, "O.SCN")) == Demo(Header(header::Ground, 1)));
    EXPECT_TRUE(test::ReadBytes(test::In(dir, "SHORT.SCN")) == short_file);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "M.SCN"));
  }
}

}  // namespace
}  // namespace scn
