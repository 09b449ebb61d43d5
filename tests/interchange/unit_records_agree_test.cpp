// Which records are units: dump, the units sheet and check name the same records, and the sheet
// marks in use exactly those the editor's load reads, over every unit-count shape.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "files/scenario_io.h"
#include "format/record_tables.h"
#include "support/sample_files.h"
#include "support/tool_run.h"
#include "support/unit_count_shapes.h"

namespace scn {
namespace {

using nlohmann::json;

// Runs the tool and parses what it printed. Parsing is set not to throw: output that is no JSON
// comes back as a discarded value, and the caller's own checks then fail instead of an exception
// ending the test.
json ToolJson(const test::TempDir& dir, const std::vector<std::string>& args) {
  const test::ToolRun run = test::RunTool(dir, args);
  EXPECT_EQ(run.status, 0) << run.err;
  return json::parse(run.out, nullptr, false);
}

// The fields of unit record `index` (from 0) as the file's bytes hold them.
void ExpectFieldsOfRecord(const json& unit, const test::Bytes& file, std::size_t index) {
  // UnitOffset counts records from 1, so index 0 asks for the offset of record 1.
  const std::uint8_t* record = file.data() + scnfile::UnitOffset(static_cast<int>(index) + 1);
  for (const FieldSpec& f : kUnitTable.fields)
    if (f.kind == FieldKind::kNumber) {
      // The expected value is read from the raw bytes through the field table, without going
      // through either command's output.
      EXPECT_EQ(unit[std::string(f.name)], f.Read(record)) << f.name;
    }
}

// Two counts matter for each shape: the records held, which dump and the sheet both list, and the
// records read, which the editor's load returns. The same file goes to all three, and the loop
// then compares them record by record with the file's bytes.
TEST(UnitRecords, DumpAndTheSheetListTheRecordsHeldAndTheSheetMarksThoseTheEditorReads) {
  test::TempDir dir;
  const std::string path = test::In(dir, "F.SCN");
  std::uint32_t seed = 100;
  for (const test::UnitCountShape& s : test::kUnitCountShapes) {
    SCOPED_TRACE(s.what);
    const test::Bytes file = sample::RandomScenario(seed++, s.announced, s.records, s.trailing);
    test::WriteFile(path, file);
    const json dump = ToolJson(dir, {"dump", "F.SCN"});
    const json rows = ToolJson(dir, {"units", "F.SCN", "--json"});
    const ParseResult editor = ReadScenarioFile(path);
    ASSERT_TRUE(editor.scenario) << editor.error;
    const std::vector<UnitRecord>& read = editor.scenario->image.units;

    // These two stop the test on a mismatch because the loop below indexes both lists up to
    // s.held.
    ASSERT_EQ(dump["units"].size(), s.held);
    ASSERT_EQ(rows.size(), s.held);
    EXPECT_EQ(read.size(), s.read);
    // The offset of the record after the last one held is where the trailing bytes begin. They are
    // dumped as hex, two digits a byte, so 30 bytes left over give a text of 60 characters.
    const std::size_t after_held = file.size() - scnfile::UnitOffset(static_cast<int>(s.held) + 1);
    EXPECT_EQ(dump["trailing"].get<std::string>().size(), 2 * after_held) << "every other byte is trailing";
    for (std::size_t i = 0; i < s.held; ++i) {
      SCOPED_TRACE("unit record " + std::to_string(i + 1));
      ExpectFieldsOfRecord(dump["units"][i], file, i);
      ExpectFieldsOfRecord(rows[i], file, i);
      EXPECT_EQ(rows[i]["index"], i + 1);
      // The records read come first among those held. With 400 held and 399 read, the row at i =
      // 399 is still listed but not in use.
      EXPECT_EQ(rows[i]["in_use"], i < s.read);
      // The editor may read fewer records than the file holds; those past its list have nothing to
      // compare.
      if (i < read.size()) {
        EXPECT_TRUE(std::equal(read[i].bytes.begin(), read[i].bytes.end(),
                               file.begin() + static_cast<std::ptrdiff_t>(scnfile::UnitOffset(static_cast<int>(i) + 1))));
      }
    }
  }
}

// The lines of check's report about the unit count.
std::string UnitCountFindings(const std::string& report) {
  // Keeps the lines that carry one of these four codes, in the order of the report, so that
  // findings about the random values inside the records do not disturb the comparison.
  std::string lines;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);)
    for (const char* code : {"[negative-unit-total]", "[too-many-units]", "[unit-count-mismatch]", "[partial-record]"})
      if (line.find(code) != std::string::npos) lines += line + "\n";
  return lines;
}

// check speaks of the same records: those held, and those the editor reads or leaves.
TEST(UnitRecords, CheckCountsTheRecordsHeldAndRead) {
  // At most 400 records count as held, so the first two files give the same finding although one
  // has 50 more records. A record is 65 bytes: 65 trailing bytes after 399 records make the 400th,
  // while 64 after 300 stay a partial one. The announced total is taken as a signed 16-bit number,
  // which turns 65533 into 65533 - 65536 = -3.
  const struct {
    int announced;
    std::size_t records, trailing;
    const char* findings;
  } cases[] = {
      {0, 401, 0,
       "F.SCN: warning: players: 0 units are announced, the file holds 400 whole unit records; the editor ignores "
       "the other 400 [unit-count-mismatch]\n"},
      {0, 450, 30,
       "F.SCN: warning: players: 0 units are announced, the file holds 400 whole unit records; the editor ignores "
       "the other 400 [unit-count-mismatch]\n"},
      {401, 401, 0,
       "F.SCN: warning: players: 401 units are announced; the editor reads only 399 [too-many-units]\n"
       "F.SCN: warning: players: 401 units are announced, the file holds 400 whole unit records; the editor "
       "ignores the other 1 [unit-count-mismatch]\n"},
      {399, 399, 65,
       "F.SCN: warning: players: 399 units are announced, the file holds 400 whole unit records; the editor "
       "ignores the other 1 [unit-count-mismatch]\n"},
      {500, 300, 64,
       "F.SCN: warning: players: 500 units are announced; the editor reads only 399 [too-many-units]\n"
       "F.SCN: warning: players: 500 units are announced, the file holds 300 whole unit records; the editor "
       "reads 300 [unit-count-mismatch]\n"
       "F.SCN: warning: trailing: the file ends 64 bytes into a unit record [partial-record]\n"},
      {65533, 5, 0,
       "F.SCN: error: players: the announced unit total is negative (-3 as the game sums 65533); the editor "
       "reads no unit [negative-unit-total]\n"},
      {10, 10, 0, ""},
  };
  test::TempDir dir;
  std::uint32_t seed = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.announced) + " announced, " + std::to_string(c.records) + " records");
    test::WriteFile(test::In(dir, "F.SCN"), sample::RandomScenario(seed++, c.announced, c.records, c.trailing));
    EXPECT_EQ(UnitCountFindings(test::RunTool(dir, {"check", "F.SCN"}).out), c.findings);
  }
}

}  // namespace
}  // namespace scn
