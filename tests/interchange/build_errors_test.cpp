// A JSON that is no scenario is refused with the path, the value and what was expected; nothing
// is written. Values that fit but lie outside a form's range are built, with a warning.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "support/tool_run.h"
#include "interchange/scenario_json.h"
#include "support/sample_files.h"

namespace scn {
namespace {

using Json = nlohmann::ordered_json;

// Runs the real build command on edited copies of one good JSON text. Each test gets its own
// folder, so an output left by one test cannot be taken for another's.
class BuildFromText : public ::testing::Test {
 protected:
  // The starting text is the dump of the demo scenario, so an unedited copy is valid input and a
  // refusal can only come from the edit a test makes.
  BuildFromText() {
    std::string error;
    demo_json = DumpJson(*SplitScenario(sample::DemoScenario(), error));
  }
  // Writes the text as in.json and builds it to out.scn, with further options placed last. The
  // names are passed without a folder, which is why the expected messages begin with plain
  // "in.json:".
  test::ToolRun Build(const std::string& text, std::vector<std::string> extra = {}) {
    test::WriteFile(test::In(dir, "in.json"), test::Bytes(text.begin(), text.end()));
    std::vector<std::string> args{"build", "in.json", "-o", "out.scn"};
    args.insert(args.end(), extra.begin(), extra.end());
    return test::RunTool(dir, args);
  }
  // Parses the demo text anew on each call, so edits do not add up from one case to the next. The
  // result is compact JSON, unlike the dump it came from.
  std::string Edited(const std::function<void(Json&)>& edit) {
    Json j = Json::parse(demo_json);
    edit(j);
    return j.dump();
  }
  bool OutputExists() const { return std::filesystem::exists(dir.path() / "out.scn"); }

  test::TempDir dir;
  std::string demo_json;
};

// Each case spoils one thing in the demo. The paths count from 0 and give a hex cell as column and
// row, with 45 cells to a row: list entry 48 is 1 * 45 + 3 and is reported as hexmap[3,1], entry
// 46 as hexmap[1,1].
TEST_F(BuildFromText, BadInputsNameThePathTheValueAndWhatWasExpected) {
  const struct {
    const char* what;
    std::function<void(Json&)> edit;
    // Looked for anywhere in the error output, so most cases leave out the "in.json: error: " that
    // the first one spells in full.
    const char* message;
  } cases[] = {
      {"too large for a byte", [](Json& j) { j["units"][12]["total_strength"] = 256; },
       "in.json: error: units[12].total_strength: 256 does not fit one byte (0..255)"},
      {"negative", [](Json& j) { j["header"]["date_year"] = -1; },
       "header.date_year: -1 does not fit two bytes (0..65535)"},
      {"too large for its bits", [](Json& j) { j["hexmap"][48]["ownership_player"] = 8; },
       "hexmap[3,1].ownership_player: 8 does not fit 3 bits (0..7)"},
      {"a whole number past 64 bits", [](Json& j) { j["header"]["date_year"] = 18446744073709551616.0; },
       "header.date_year: 1.8446744073709552e+19 does not fit two bytes (0..65535)"},
      {"a text for a number", [](Json& j) { j["units"][0]["player"] = "1"; },
       "units[0].player: \"1\" is not a number (expected 0..255)"},
      {"a fraction", [](Json& j) { j["players"][2]["side"] = 1.5; },
       "players[2].side: 1.5 is not a whole number (expected 0..255)"},
      {"missing field", [](Json& j) { j["units"][1].erase("side"); },
       "units[1].side: missing (expected a number 0..255)"},
      {"unknown key", [](Json& j) { j["units"][2]["speed"] = 1; }, "units[2].speed: unknown field of a unit record"},
      {"unknown top-level key", [](Json& j) { j["comment"] = "x"; }, "comment: unknown field of a scenario"},
      {"too many units", [](Json& j) { while (j["units"].size() < 401) j["units"].push_back(j["units"][0]); },
       "units: 401 records; a scenario holds at most 400 unit records"},
      {"three players", [](Json& j) { j["players"].erase(3); }, "players: 3 records; a scenario holds 4 player records"},
      {"a cell out of its place", [](Json& j) { j["hexmap"][46]["x"] = 2; },
       "hexmap[1,1].x: 2 is not the column of cell 46 of the list (1)"},
      {"name too long", [](Json& j) { j["general_map"]["map_file_name"] = "ABCDEFGHIJKLMNOPQRSTU"; },
       "general_map.map_file_name: \"ABCDEFGHIJKLMNOPQRSTU\" is 21 characters long; the field holds 20"},
      {"a character the code page lacks", [](Json& j) { j["general_map"]["map_file_name"] = "\xe2\x82\xac.MAP"; },
       "general_map.map_file_name: \"\xe2\x82\xac.MAP\" holds a character that code page 437 lacks"},
      {"reserved bytes cut short", [](Json& j) { j["players"][0]["reserved"] = "00"; },
       "players[0].reserved: \"00\" is 1 bytes; the field holds 80"},
      {"trailing not hex", [](Json& j) { j["trailing"] = "0g"; },
       "trailing: \"0g\" holds a character that is no hex digit"},
      {"another layout", [](Json& j) { j["format"] = "scn/2"; },
       "format: \"scn/2\" is not a layout this program reads (expected \"scn/1\")"},
      {"not an object", [](Json& j) { j = Json::array(); }, "(top level): [] is not an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const test::ToolRun run = Build(Edited(c.edit));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The cases share one folder, so a file written by any earlier case would show up here too.
    EXPECT_FALSE(OutputExists());
  }
}

TEST_F(BuildFromText, TruncatedJsonIsRefusedAndAnExistingOutputKeepsItsBytes) {
  const test::Bytes old{'o', 'l', 'd'};
  // Stands for the result of an earlier build, which a failed one must not truncate or replace.
  test::WriteFile(test::In(dir, "out.scn"), old);
  const test::ToolRun run = Build(demo_json.substr(0, demo_json.size() / 2));
  EXPECT_EQ(run.status, 2);
  // The line number is where half of the demo dump ends, so it moves when the demo scenario or the
  // layout of the dump changes.
  EXPECT_NE(run.err.find("in.json: error: (top level): not valid JSON: parse error at line 940"), std::string::npos) << run.err;
  EXPECT_EQ(test::ReadBytes(test::In(dir, "out.scn")), old);
  // The folder holds nothing else, so no half-written temporary file is left behind either.
  EXPECT_EQ(test::NamesIn(dir), (std::set<std::string>{"in.json", "out.scn"}));
}

TEST_F(BuildFromText, OutOfFormRangeIsBuiltWithAWarningAndRefusedWhenStrict) {
  const std::string text = Edited([](Json& j) {
    // One above the form's 1..15, yet well within a byte, so the value can be stored and only
    // earns a warning.
    j["units"][12]["total_strength"] = 16;
    j["units"][3]["total_strength"] = 0;  // an empty field: the form takes it
  });
  test::ToolRun run = Build(text);
  EXPECT_EQ(run.status, 0) << run.err;
  // Compared as a whole, which also proves that the 0 in units[3] draws no warning.
  EXPECT_EQ(run.err, "in.json: warning: units[12].total_strength: 16 is outside 1..15\n");
  const test::Bytes built = test::ReadBytes(test::In(dir, "out.scn"));
  // Stops the test on a wrong size, because the next check indexes into the bytes.
  ASSERT_EQ(built.size(), sample::DemoScenario().size());
  // The JSON list counts units from 0 and UnitOffset from 1, so units[12] is record 13 of the
  // file.
  EXPECT_EQ(built[scnfile::UnitOffset(13) + unit::TotalStrength.offset], 16);

  // Without this the file from the first build would still be there, and the last check could not
  // tell whether the strict run wrote one.
  std::filesystem::remove(dir.path() / "out.scn");
  run = Build(text, {"--strict"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "in.json: error: units[12].total_strength: 16 is outside 1..15\n");
  EXPECT_FALSE(OutputExists());
}

TEST_F(BuildFromText, UsageErrorsGoToStandardErrorWithStatusTwo) {
  // In turn: no command, a build without an output, an unknown command, a dump without an input,
  // and a dump with too many names. The number of arguments is printed on a failure to tell the
  // cases apart.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"build", "in.json"}, {"frobnicate"}, {"dump"}, {"dump", "a", "b", "c"}}) {
    const test::ToolRun run = test::RunTool(dir, args);
    EXPECT_EQ(run.status, 2) << args.size();
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(run.err.empty());
  }
  const test::ToolRun help = test::RunTool(dir, {"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* name : {"dump", "build"}) EXPECT_NE(help.out.find(name), std::string::npos);
  EXPECT_EQ(test::RunTool(dir, {"build", "--help"}).status, 0);
  EXPECT_EQ(test::RunTool(dir, {"--version"}).out, "scntool " SCNEDIT_VERSION "\n");  // scnedit's
}

}  // namespace
}  // namespace scn
