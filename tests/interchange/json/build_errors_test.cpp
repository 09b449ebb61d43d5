// A JSON that is no scenario is refused with the path, the value and what was expected; nothing
// is written. Values that fit but lie outside a form's range are built, with a warning.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "support/tool_run.h"
#include "interchange/json/scenario_json.h"
#include "support/sample_files.h"

namespace scn {
namespace {

using Json = nlohmann::ordered_json;

// Builds scenarios from JSON texts with the tool and checks its status, its messages and whether
// out.scn appears. The constructor dumps the demo scenario once. Most tests derive a faulty or
// unusual text from that dump, either through the parsed tree or by cutting into the text, and
// hand it to Build, which writes in.json and runs the tool. Each test gets its own fixture, but
// the runs inside one test share its directory. A run that succeeds must therefore have its
// out.scn removed before a later run can be checked for writing nothing.
class BuildFromText : public ::testing::Test {
 protected:
  BuildFromText() {
    std::string error;
    demo_json = DumpJson(*SplitScenario(sample::DemoScenario(), error));
  }
  // Overwrites in.json on each call but leaves an earlier out.scn in place. The extra arguments go
  // last, so {"--strict"} gives "build in.json -o out.scn --strict".
  test::ToolRun Build(const std::string& text, std::vector<std::string> extra = {}) {
    test::WriteFile(test::In(dir, "in.json"), test::Bytes(text.begin(), text.end()));
    std::vector<std::string> args{"build", "in.json", "-o", "out.scn"};
    args.insert(args.end(), extra.begin(), extra.end());
    return test::RunTool(dir, args);
  }
  // Parses the dump anew on each call, so edits do not add up from case to case. The result is
  // written without spaces or line breaks, so it suits checks of paths and values, not of line
  // numbers.
  std::string Edited(const std::function<void(Json&)>& edit) {
    Json j = Json::parse(demo_json);
    edit(j);
    return j.dump();
  }
  // The demo's JSON with the value `raw` written as it stands in place of the one `edit` sets to "@".
  std::string WithRaw(const std::function<void(Json&)>& edit, const std::string& raw) {
    // The edit must set exactly "@". The three characters replaced include both quotes, so
    // "date_year":"@" with raw 1e999 becomes "date_year":1e999. Going through the text keeps the
    // spelling, which the Json type would lose: it holds 6.5535E+4 as a double and cannot parse
    // 1e999 at all.
    std::string text = Edited(edit);
    text.replace(text.find("\"@\""), 3, raw);
    return text;
  }
  bool OutputExists() const { return std::filesystem::exists(dir.path() / "out.scn"); }

  test::TempDir dir;
  // Read but not changed by the tests. The searches for "side": and "x": rely on how the dump
  // spaces its keys.
  std::string demo_json;
};

TEST_F(BuildFromText, BadInputsNameThePathTheValueAndWhatWasExpected) {
  // Most rows sit just past a limit: 256 for a byte, 8 for 3 bits, 401 units, 21 letters for 20.
  // Cells are listed row by row, 45 to a row, and the messages name them by column and row: cell
  // 46 is 45 + 1, so [1,1], and cell 48 is [3,1]. The double 18446744073709551616.0 is 2^64 and is
  // written out as 1.8446744073709552e+19, which is the text the message quotes.
  const struct {
    const char* what;
    std::function<void(Json&)> edit;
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
    // No row may leave an output, so nothing is removed between rows; one that was written would
    // fail the rows after it too.
    EXPECT_FALSE(OutputExists());
  }
}

// JSON has one number type: a whole-valued number is that number however it is written; every
// other number, however large, is refused with its path and its text.
TEST_F(BuildFromText, NumbersAreTakenAsJsonWritesThem) {
  const auto year = [](Json& j) { j["header"]["date_year"] = "@"; };
  const auto column = [](Json& j) { j["hexmap"][46]["x"] = "@"; };
  // 400 digits lie far beyond the largest double, about 1.8e308, so the value can only be judged
  // from its text.
  const std::string digits400(400, '7');
  // The year is stored low byte first, and the shift binds tighter than the |. Bytes 0xFF 0xFF
  // give 255 + 255 * 256 = 65535.
  const auto year_of = [](const test::Bytes& file) { return file[header::DateYear.offset] | file[header::DateYear.offset + 1] << 8; };
  // The column row leaves the year alone, so its output must still hold the demo's year.
  const int kDemoYear = year_of(sample::DemoScenario());
  // 6.5535E+4 is the largest year that fits and 65536.0 the first that does not. 1e-400 would
  // round to 0 as a double and pass for whole, yet it must be refused. Inside a list, 1e999 has no
  // range to be held against, so it gets a message of its own.
  const struct {
    std::string raw;
    std::function<void(Json&)> edit;
    int year;              // what is built, or
    // Null marks a row that must build. In the other rows the year of -1 is not read.
    const char* message;   // the error
  } cases[] = {
      {"1.0", year, 1, nullptr},
      {"1e1", year, 10, nullptr},
      {"-0", year, 0, nullptr},
      {"6.5535E+4", year, 65535, nullptr},
      {"1.0", column, kDemoYear, nullptr},  // the cell's column is 1
      {"1.5", year, -1, "header.date_year: 1.5 is not a whole number (expected 0..65535)"},
      {"1e-400", year, -1, "header.date_year: 1e-400 is not a whole number (expected 0..65535)"},
      {"65536.0", year, -1, "header.date_year: 65536.0 does not fit two bytes (0..65535)"},
      {"-1e0", year, -1, "header.date_year: -1e0 does not fit two bytes (0..65535)"},
      {"1e999", year, -1, "in.json: error: header.date_year: 1e999 does not fit two bytes (0..65535)"},
      {"1.8e308", year, -1, "header.date_year: 1.8e308 does not fit two bytes (0..65535)"},
      {digits400, year, -1,
       "header.date_year: 7777777777777777777777777777777777777777... does not fit two bytes (0..65535)"},
      {"-" + digits400, year, -1, "header.date_year: -777777777777777777777777777777777777777... does not fit"},
      {"1e999", column, -1, "hexmap[1,1].x: 1e999 is not the column of cell 46 of the list (1)"},
      {"[1e999]", year, -1, "header.date_year: 1e999 is a number too large to read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw.substr(0, 40));
    const test::ToolRun run = Build(WithRaw(c.edit, c.raw));
    if (c.message == nullptr) {
      EXPECT_EQ(run.status, 0) << run.err;
      const test::Bytes built = test::ReadBytes(test::In(dir, "out.scn"));
      EXPECT_EQ(year_of(built), c.year);
      // Without this the next refused row would find the output of this one.
      std::filesystem::remove(dir.path() / "out.scn");
      continue;
    }
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(OutputExists());
  }
}

TEST_F(BuildFromText, AKeyGivenTwiceIsRefusedWithItsPath) {
  // Works on the text because a Json object holds a key only once. The new member goes in before
  // the first match, giving "side": 3, "side": and so on, and that first match decides the path
  // expected: players[0], hexmap[0,0] or the top level.
  const auto twice = [&](const std::string& first, const std::string& at) {
    std::string text = demo_json;
    text.insert(text.find(at), first);
    return text;
  };
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {twice("\"side\": 3, ", "\"side\": "), "players[0].side: given twice in one object"},
      {twice("\"x\": 0, ", "\"x\": "), "hexmap[0,0].x: given twice in one object"},
      {twice("\"format\": \"scn/1\", ", "\"format\""), "format: given twice in one object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const test::ToolRun run = Build(c.text);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(OutputExists());
  }
}

// What is no JSON is told as that alone, with its line and column; a value of the wrong kind is
// quoted without the spaces and line breaks it was written with.
TEST_F(BuildFromText, TextThatIsNoJsonOrOfTheWrongKindIsToldWhere) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {demo_json + "\n{}", "(top level): not valid JSON: parse error at line 1854, column 1: more text after the end"},
      {"{\n  \"format\": \"scn\\q\"}", "parse error at line 2, column 17: a backslash begins no escape JSON knows"},
      {std::string("{\"format\": \"scn/1\"}\0{", 21), "parse error at line 1, column 20: a byte 0, which JSON has nowhere"},
      {"{\"format\": \"a\tb\"}", "line 1, column 14: a control character stands unescaped in a text"},
      {"", "parse error at line 1, column 1: the text holds no value"},
      {Edited([](Json& j) { j["header"]["date_year"] = Json::parse(R"([1, {"a": "b c"}])"); }),
       "header.date_year: [1,{\"a\":\"b c\"}] is not a number (expected 0..65535)"},
      {Edited([](Json& j) { j["players"] = Json::object({{"side", 1}}); }), "players: {\"side\":1} is not a list"},
      {Edited([](Json& j) { j["units"][4] = true; }), "units[4]: true is not an object"},
      {Edited([](Json& j) { j["general_map"]["map_file_name"] = nullptr; }),
       "general_map.map_file_name: null is not a text (expected a text of up to 20 characters)"},
      {Edited([](Json& j) { j["trailing"] = 5; }), "trailing: 5 is not a text of hex digits"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const test::ToolRun run = Build(c.text);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // One line break means one message: a text that does not parse must not also be reported for
    // missing fields.
    if (std::string_view(c.message).find("parse error") != std::string_view::npos) {
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    EXPECT_FALSE(OutputExists());
  }
}

TEST_F(BuildFromText, ManyWarningsAreCountedAfterTheFirst20) {
  std::string error;
  const std::string text = DumpJson(*SplitScenario(sample::RandomScenario(5, 30, 30), error));
  // The expected count comes from calling the builder directly, so the test does not depend on how
  // many random values fall outside their range.
  const std::size_t warnings = BuildFromJson(text, false).warnings.size();
  // Well over 20, or there would be no closing count to check.
  ASSERT_GT(warnings, 100u);
  const test::ToolRun run = Build(text);
  EXPECT_EQ(run.status, 0);
  // 20 warnings and the line that counts the rest. With 150 warnings that line would say 130 more.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 21);
  EXPECT_TRUE(run.err.ends_with("\nin.json: warning: " + std::to_string(warnings - 20) + " more\n")) << run.err;
}

TEST_F(BuildFromText, TruncatedJsonIsRefusedAndAnExistingOutputKeepsItsBytes) {
  const test::Bytes old{'o', 'l', 'd'};
  test::WriteFile(test::In(dir, "out.scn"), old);
  const test::ToolRun run = Build(demo_json.substr(0, demo_json.size() / 2));
  EXPECT_EQ(run.status, 2);
  // The line follows from where half of the demo's dump ends, so a change to the dump's layout
  // moves it.
  EXPECT_NE(run.err.find("in.json: error: (top level): not valid JSON: parse error at line 940"), std::string::npos) << run.err;
  EXPECT_EQ(test::ReadBytes(test::In(dir, "out.scn")), old);
  // The exact set of names also rules out a temporary file left beside the output.
  EXPECT_EQ(test::NamesIn(dir), (std::set<std::string>{"in.json", "out.scn"}));
}

TEST_F(BuildFromText, OutOfFormRangeIsBuiltWithAWarningAndRefusedWhenStrict) {
  const std::string text = Edited([](Json& j) {
    // One past the form's 15, but it fits the byte, so it can be built.
    j["units"][12]["total_strength"] = 16;
    j["units"][3]["total_strength"] = 0;  // an empty field: the form takes it
  });
  test::ToolRun run = Build(text);
  EXPECT_EQ(run.status, 0) << run.err;
  // The whole of standard error is compared, which also proves that the 0 in units[3] brings no
  // warning.
  EXPECT_EQ(run.err, "in.json: warning: units[12].total_strength: 16 is outside 1..15\n");
  const test::Bytes built = test::ReadBytes(test::In(dir, "out.scn"));
  // Stops the test on a wrong size before the next line indexes into the bytes.
  ASSERT_EQ(built.size(), sample::DemoScenario().size());
  // UnitOffset counts records from 1, so units[12] of the JSON is record 13.
  EXPECT_EQ(built[scnfile::UnitOffset(13) + unit::TotalStrength.offset], 16);

  // The first build wrote this file; left here, it would make the strict run seem to have written
  // one.
  std::filesystem::remove(dir.path() / "out.scn");
  run = Build(text, {"--strict"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "in.json: error: units[12].total_strength: 16 is outside 1..15\n");
  EXPECT_FALSE(OutputExists());
}

TEST_F(BuildFromText, UsageErrorsGoToStandardErrorWithStatusTwo) {
  // In turn: no command, a build without its output, an unknown command, a dump without a file and
  // a dump with too many.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"build", "in.json"}, {"frobnicate"}, {"dump"}, {"dump", "a", "b", "c"}}) {
    const test::ToolRun run = test::RunTool(dir, args);
    EXPECT_EQ(run.status, 2) << args.size();
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(run.err.empty());
  }
  // Help that was asked for is a success and goes to standard output, unlike the usage errors
  // above.
  const test::ToolRun help = test::RunTool(dir, {"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* name : {"dump", "build"}) EXPECT_NE(help.out.find(name), std::string::npos);
  EXPECT_EQ(test::RunTool(dir, {"build", "--help"}).status, 0);
  // The macro is a string literal, joined to its neighbours when compiled, so the full first line
  // is compared.
  EXPECT_TRUE(test::RunTool(dir, {"--version"}).out.starts_with("scntool " SCNEDIT_VERSION "\n"));  // scnedit's
}

}  // namespace
}  // namespace scn
