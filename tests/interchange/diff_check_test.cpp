// diff and check through the real program, over small changes to the demo.
#include <gtest/gtest.h>

#include <functional>

#include "support/tool_run.h"
#include "support/sample_files.h"
#include "format/scenario_file.h"

namespace scn {
namespace {

using Patch = std::function<void(test::Bytes&)>;


// Holds A.SCN, an untouched demo, beside the map file it names. Without the map, check would add a
// map-missing finding to nearly every case.
class ToolOnFixtures : public ::testing::Test {
 protected:
  ToolOnFixtures() {
    test::WriteFile(test::In(dir, "A.SCN"), sample::DemoScenario());
    std::filesystem::create_directory(dir.path() / sample::kMapDirectory);
    test::WriteFile((dir.path() / sample::kMapDirectory / sample::kDemoMapName).string(), sample::DemoMap());
  }
  // Patches a fresh demo each time and writes it only after the patch has run, so a patch may
  // create the folder its file goes into.
  void WritePatched(const std::string& name, const Patch& patch) {
    test::Bytes f = sample::DemoScenario();
    patch(f);
    test::WriteFile(test::In(dir, name), f);
  }
  test::TempDir dir;
};

TEST_F(ToolOnFixtures, DiffPrintsOneLinePerChangedFieldInThePathsOfTheDump) {
  // File offsets count from 1 and the printed paths from 0, so CellOffset(13, 8) is shown as
  // hexmap[12,7]. In that case the mask 0x1F keeps the low five bits and 0x40 puts 2 into the
  // upper three, which hold the owner.
  const struct {
    const char* what;
    Patch patch;
    const char* lines;
    // As with the usual diff: 0 for equal files, 1 for differences. A file that cannot be read
    // gives 2, as checked after the loop.
    int status;
  } cases[] = {
      {"equal", [](test::Bytes&) {}, "", 0},
      {"a unit word", [](test::Bytes& f) { sample::SetUnitField(f, 3, unit::ExperienceLevel, 300); },
       "units[3].experience_level: 150 -> 300\n", 1},
      {"a hex cell's bits",
       [](test::Bytes& f) { f[scnfile::CellOffset(13, 8)] = static_cast<std::uint8_t>((f[scnfile::CellOffset(13, 8)] & 0x1F) | 0x40); },
       "hexmap[12,7].ownership_player: 1 -> 2\n", 1},
      {"a name", [](test::Bytes& f) { f[scnfile::kGeneralMapOffset] = 'X'; },
       "general_map.map_file_name: \"DEMO.MAP\" -> \"XEMO.MAP\"\n", 1},
      {"a unit more and trailing bytes",
       [](test::Bytes& f) {
         f.insert(f.end(), f.end() - 65, f.end());
         f.insert(f.end(), {1, 2, 3});
       },
       "units: 36 records -> 37 records\nunits[36]: added\ntrailing: \"\" -> \"010203\"\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WritePatched("B.SCN", c.patch);
    const test::ToolRun run = test::RunTool(dir, {"diff", "A.SCN", "B.SCN"});
    EXPECT_EQ(run.out, c.lines);
    EXPECT_EQ(run.status, c.status) << run.err;
  }
  const test::ToolRun missing = test::RunTool(dir, {"diff", "A.SCN", "NONE.SCN"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "NONE.SCN: error: cannot be read: it does not exist\n");
}

// Two cases rest on arithmetic. The announced words 0x8000 and 3 add up to 32771, which as a
// signed 16-bit number is 32771 - 65536 = -32765. A unit record takes 65 bytes, so cutting 5 off
// the end leaves 35 whole records and 60 bytes of the last.
TEST_F(ToolOnFixtures, CheckReportsEachFindingInTheFormCompilersUse) {
  const struct {
    const char* what;
    Patch patch;
    // The complete output, so a case also fails on a finding it does not list.
    const char* lines;
    // Used by the cases that name no file of their own; each of them overwrites the one before.
    const char* file = "F.SCN";
  } cases[] = {
      {"announced more than present", [](test::Bytes& f) { sample::AnnounceUnits(f, 38); },
       "F.SCN: warning: players: 38 units are announced, the file holds 36 whole unit records; the editor "
       "reads 36 [unit-count-mismatch]\n"},
      {"a negative total", [](test::Bytes& f) { sample::SetUnitWords(f, {0x8000, 0, 0, 0, 0, 0, 0, 3}); },
       "F.SCN: error: players: the announced unit total is negative (-32765 as the game sums 32771); the "
       "editor reads no unit [negative-unit-total]\n"},
      {"a partial record", [](test::Bytes& f) { f.erase(f.end() - 5, f.end()); },
       "F.SCN: warning: players: 36 units are announced, the file holds 35 whole unit records; the editor "
       "reads 35 [unit-count-mismatch]\nF.SCN: warning: trailing: the file ends 60 bytes into a unit record "
       "[partial-record]\n"},
      {"out of the form's range", [](test::Bytes& f) { sample::SetUnitField(f, 4, unit::UnitDeployed, 7); },
       "F.SCN: warning: units[4].unit_deployed: 7 is outside 0..2, which the editor's form refuses "
       "[out-of-range]\n"},
      {"off the map, repaired",
       [](test::Bytes& f) {
         // The map has 45 columns and 40 rows, so the repair moves both coordinates back to the
         // last valid ones, 44 and 39.
         sample::SetUnitField(f, 2, unit::HexPositionX, 60);
         sample::SetUnitField(f, 2, unit::HexPositionY, 45);
       },
       "F.SCN: warning: units[2]: position (60,45) is off the map; the unit editor moves it to (44,39) "
       "[position-repaired]\n"},
      {"current above total",
       [](test::Bytes& f) {
         // Both values are ones the form accepts, so only their relation is reported.
         sample::SetUnitField(f, 1, unit::TotalStrength, 5);
         sample::SetUnitField(f, 1, unit::CurrentStrength, 9);
       },
       "F.SCN: warning: units[1].current_strength: 9 is above total_strength 5 [strength-above-total]\n"},
      {"a country without a name", [](test::Bytes& f) { sample::SetUnitField(f, 0, unit::Country, 28); },
       "F.SCN: warning: units[0].country: country code 28 has no name [country-without-name]\n"},
      {"the map file missing", [](test::Bytes& f) { f[scnfile::kGeneralMapOffset] = 'X'; },
       "F.SCN: warning: general_map.map_file_name: the map file \"XEMO.MAP\" is not found [map-missing]\n"},
      {"a map file only in the folder above the scenario's, found and measured",
       [this](test::Bytes& f) {
         // The two zeros matter: the demo's name, DEMO.MAP, is eight characters long, and writing
         // only the six of UP.MAP would leave its last two behind, giving UP.MAPAP.
         std::copy_n("UP.MAP\0\0", 8, f.begin() + scnfile::kGeneralMapOffset);
         // Must happen in the patch, since the scenario is written into this folder right after
         // it. The map goes one level higher, into LEVELS, to show that check looks there as well.
         std::filesystem::create_directories(dir.path() / "LEVELS" / "EAST");
         test::Bytes map = sample::DemoMap();
         // Cut to a length that check counts as 100 tiles, out of 45 * 40 = 1800.
         map.resize(10 + 7 * 100);
         test::WriteFile((dir.path() / "LEVELS" / "UP.MAP").string(), map);
       },
       "LEVELS/EAST/F.SCN: warning: general_map.map_file_name: the map file \"UP.MAP\" holds 100 of the 1800 "
       "tiles of the map [map-short]\n",
       "LEVELS/EAST/F.SCN"},
      {"more than 400 announced", [](test::Bytes& f) { sample::AnnounceUnits(f, 401); },
       "F.SCN: warning: players: 401 units are announced; the editor reads only 399 [too-many-units]\n"
       "F.SCN: warning: players: 401 units are announced, the file holds 36 whole unit records; the editor "
       "reads 36 [unit-count-mismatch]\n"},
      {"off the map, kept there by its deployment",
       [](test::Bytes& f) {
         // Only the column is moved, so the row stays at the demo's 7. Unlike the repaired case
         // above, the deployment value 7 keeps the unit off the map, which turns the warning into
         // an error and adds a second finding for the value itself.
         sample::SetUnitField(f, 2, unit::HexPositionX, 60);
         sample::SetUnitField(f, 2, unit::UnitDeployed, 7);
       },
       "F.SCN: warning: units[2].unit_deployed: 7 is outside 0..2, which the editor's form refuses "
       "[out-of-range]\nF.SCN: error: units[2]: position (60,7) is off the map and unit_deployed 7 keeps it "
       "there [off-map]\n"},
      {"a map file named with bytes no terminal may see raw",
       [](test::Bytes& f) {
         // An escape byte, DEL, a right-to-left override and a control byte within one name. The
         // message must spell each of them as hex escapes, so that printing a finding cannot steer
         // the terminal.
         std::copy_n("M\x1b" "AP\x7f\xe2\x80\xaeX\x01.MAP\0", 14, f.begin() + scnfile::kGeneralMapOffset);
       },
       "F.SCN: warning: general_map.map_file_name: the map file \"M\\x1bAP\\x7f\\xe2\\x80\\xaeX\\x01.MAP\" is not "
       "found [map-missing]\n"},
      {"a map file named with the marks of both directions",
       [](test::Bytes& f) { std::copy_n("\xe2\x80\x8f" "A\xd8\x9c" "\xe2\x80\x8e.MAP\0", 14, f.begin() + scnfile::kGeneralMapOffset); },
       "F.SCN: warning: general_map.map_file_name: the map file \"\\xe2\\x80\\x8f" "A\\xd8\\x9c\\xe2\\x80\\x8e.MAP\" is not "
       "found [map-missing]\n"},
      {"no map file named", [](test::Bytes& f) { f[scnfile::kGeneralMapOffset] = 0; }, 
       "F.SCN: warning: general_map.map_file_name: no map file is named [no-map-file]\n"},
      {"too short to load", [](test::Bytes& f) { f.resize(100); },
       "F.SCN: error: the editor cannot load it: The file is too short: 100 bytes, a scenario has at least "
       "11350. [not-loadable]\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WritePatched(c.file, c.patch);
    const test::ToolRun run = test::RunTool(dir, {"check", c.file});
    EXPECT_EQ(run.out, c.lines);
    // A warning alone is enough for status 1, the same as an error.
    EXPECT_EQ(run.status, 1);
  }
  // The unpatched demo gives no finding at all, so those above come from the patches.
  const test::ToolRun clean = test::RunTool(dir, {"check", "A.SCN"});
  EXPECT_EQ(clean.out, "");
  EXPECT_EQ(clean.status, 0);
}

TEST_F(ToolOnFixtures, CheckMeasuresTheMapFileAndTellsUnreadableFilesApart) {
  test::Bytes map = sample::DemoMap();
  map.resize(10 + 7 * 100);
  // Replaces the map the fixture wrote, so A.SCN itself is unchanged and only its map is short.
  test::WriteFile((dir.path() / sample::kMapDirectory / sample::kDemoMapName).string(), map);
  // The missing file is reported as a finding on standard output, after those of A.SCN, and raises
  // the status of the whole run from 1 to 2.
  test::ToolRun run = test::RunTool(dir, {"check", "A.SCN", "NONE.SCN"});
  EXPECT_EQ(run.out,
            "A.SCN: warning: general_map.map_file_name: the map file \"DEMO.MAP\" holds 100 of the 1800 tiles of "
            "the map [map-short]\nNONE.SCN: error: cannot be read: it does not exist [unreadable]\n");
  EXPECT_EQ(run.status, 2);

  // The same finding as a list of objects: the code leaves its brackets and becomes a field of its
  // own, while the path stays at the front of the message. The status follows the findings as in
  // the plain form.
  run = test::RunTool(dir, {"check", "--json", "A.SCN"});
  EXPECT_EQ(run.out,
            "[\n  {\n    \"file\": \"A.SCN\",\n    \"severity\": \"warning\",\n    \"code\": \"map-short\",\n"
            "    \"message\": \"general_map.map_file_name: the map file \\\"DEMO.MAP\\\" holds 100 of the 1800 "
            "tiles of the map\"\n  }\n]\n");
  EXPECT_EQ(run.status, 1);
}

}  // namespace
}  // namespace scn
