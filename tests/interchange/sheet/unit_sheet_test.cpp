/*
 * Takes scenario bytes out to a unit sheet and back, and checks that only intended edits come
 * through. A file is read into a sheet, written as CSV or JSON, changed as text by the helpers and
 * applied to the same file bytes; the result is compared with a copy patched by hand. Applying is
 * all or nothing: one error leaves the result without bytes, while a changed derived column only
 * warns. Generated files with random bytes show that values the form would refuse survive as long
 * as nobody edits them.
 */
#include "interchange/sheet/unit_sheet.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "format/country_names.h"
#include "interchange/sheet/csv_text.h"
#include "interchange/sheet/unit_apply.h"
#include "interchange/sheet/unit_columns.h"
#include "support/sample_files.h"

namespace scn {
namespace {

using Bytes = std::vector<std::uint8_t>;

UnitSheet SheetOf(const Bytes& file) {
  // A failed read is recorded by the expectation, which does not stop the test, so the empty sheet
  // below keeps the missing optional from being dereferenced.
  UnitSheetResult read = ReadUnitSheet(file);
  EXPECT_EQ(read.error, "");
  return read.sheet ? *read.sheet : UnitSheet{};
}

std::string CsvOf(const Bytes& file) { return UnitSheetCsv(SheetOf(file)); }

// The sheet as a spreadsheet saves it unchanged: every cell quoted, LF line ends, and the
// rows in another order.
std::string Resaved(const std::string& csv_text) {
  const csv::Table table = csv::Read(csv_text);
  std::string out;
  for (std::size_t r = 0; r < table.records.size(); ++r) {
    // The header must stay first; the other rows come out backwards. With four records the order
    // is 0, 3, 2, 1, so applying has to match rows by their index cell and not by position.
    const auto& record = table.records[r == 0 ? 0 : table.records.size() - r];
    for (std::size_t i = 0; i < record.cells.size(); ++i) {
      std::string quoted = "\"";
      // A quote inside a quoted cell is doubled, otherwise it would end the cell early.
      for (const char c : record.cells[i]) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
      out += (i ? "," : "") + quoted + "\"";
    }
    out += "\n";
  }
  return out;
}

struct Generated {
  const char* what;
  Bytes file;
  // Rows counts the complete records stored in the file, in_use those the file announces: 12
  // stored with 10 announced gives 12 rows and 10 in use.
  std::size_t rows, in_use;
};

// Covers the ways the announced count and the stored bytes can disagree. The partial record is 64
// trailing bytes, one short of the 65 a unit takes, so it must yield no row and still be kept in
// the file.
std::vector<Generated> GeneratedScenarios() {
  return {
      {"no units", sample::RandomScenario(1, 0, 0), 0, 0},
      {"one unit", sample::RandomScenario(2, 1, 1), 1, 1},
      {"400 units of random bytes", sample::RandomScenario(3, 400, 400), 400, 400},
      {"12 records, 10 announced, trailing bytes", sample::RandomScenario(4, 10, 12, 30), 12, 10},
      {"a partial last record", sample::RandomScenario(5, 3, 3, 64), 3, 3},
      {"the demo", sample::DemoScenario(), 36, 36},
  };
}

TEST(UnitSheetTest, AnUnchangedSheetAppliesAsNoChange) {
  for (const Generated& g : GeneratedScenarios()) {
    SCOPED_TRACE(g.what);
    const std::string csv_text = CsvOf(g.file);
    const UnitSheet sheet = SheetOf(g.file);
    EXPECT_EQ(sheet.records.size(), g.rows);
    EXPECT_EQ(sheet.in_use, g.in_use);
    EXPECT_EQ(csv::Read(csv_text).records.size(), g.rows + 1);
    // Both the direct export and the reordered, fully quoted form have to be recognised as
    // unchanged, so neither the quoting nor the row order may count as an edit.
    for (const std::string& text : {csv_text, Resaved(csv_text)}) {
      const UnitEdits edits = ApplyUnitSheet(g.file, text);
      ASSERT_TRUE(edits.errors.empty()) << edits.errors.front().line << ": " << edits.errors.front().text;
      EXPECT_TRUE(edits.warnings.empty());
      EXPECT_EQ(edits.values_changed, 0u);
      // Even without a change the result holds the whole file, trailing bytes included; empty
      // bytes are what a refused sheet gives.
      EXPECT_TRUE(edits.bytes == g.file);
    }
  }
}

TEST(UnitSheetTest, TheHeaderNamesTheIndexEveryFieldAndTheDerivedColumns) {
  const std::string csv_text = CsvOf(sample::RandomScenario(1, 0, 0));
  const csv::Table table = csv::Read(csv_text);
  ASSERT_EQ(table.records.size(), 1u);
  const auto& header = table.records[0].cells;
  // One index column, one for each field of the unit record, then the five derived columns. Tests
  // below address the derived ones from the end, so adding one shifts those positions.
  ASSERT_EQ(header.size(), 1 + unit::kFields.size() + 5);
  EXPECT_EQ(header.front(), "index");
  // The leading index column pushes each field one place to the right of its position in the field
  // table.
  EXPECT_EQ(header[1 + 26], "total_strength");
  EXPECT_EQ(std::vector(header.end() - 5, header.end()),
            (std::vector<std::string>{"in_use", "x", "y", "player_name", "country_name"}));
}

TEST(UnitSheetTest, RowsShowTheFieldsAndWhatAPlannerWantsBesideThem) {
  const Bytes demo = sample::DemoScenario();
  const UnitSheet sheet = SheetOf(demo);
  const auto header = UnitSheetHeader();
  const auto cell = [&](std::size_t row, std::string_view column) {
    // The column has to be a header name: for an unknown one the search gives the end position,
    // which lies past the last cell of the row.
    const auto at = std::find(header.begin(), header.end(), column) - header.begin();
    return UnitSheetRow(sheet, row)[static_cast<std::size_t>(at)];
  };
  // The demo's first unit: hex (7,3), country code 8, of player 1.
  EXPECT_EQ(cell(0, "index"), "1");
  EXPECT_EQ(cell(0, "hex_position_x"), "7");
  EXPECT_EQ(cell(0, "hex_position_y"), "3");
  EXPECT_EQ(cell(0, "x"), "7") << "counted from 0, as the hex editor shows it";
  EXPECT_EQ(cell(0, "y"), "3");
  EXPECT_EQ(cell(0, "country"), "8");
  EXPECT_EQ(cell(0, "player_name"), "Player 1 (Germany)");
  EXPECT_EQ(cell(0, "country_name"), "Germany");
  EXPECT_EQ(cell(35, "in_use"), "1");

  const UnitSheet extra = SheetOf(sample::RandomScenario(4, 10, 12));
  // Row 9 is the tenth unit, the last one announced; row 10 is stored but lies beyond the count.
  // The fifth column from the end is in_use.
  EXPECT_EQ(UnitSheetRow(extra, 9)[header.size() - 5], "1");
  EXPECT_EQ(UnitSheetRow(extra, 10)[header.size() - 5], "0") << "records past the announced count are not in use";
}

// The JSON form holds the same values as the CSV, cell for cell.
TEST(UnitSheetTest, JsonHoldsTheCsvCells) {
  const Bytes file = sample::RandomScenario(7, 5, 6);
  const UnitSheet sheet = SheetOf(file);
  // The ordered form keeps the keys as they were written. The default JSON type would sort them by
  // name, and the walk beside the header would fail.
  const auto json = nlohmann::ordered_json::parse(UnitSheetJson(sheet));
  const auto header = UnitSheetHeader();
  ASSERT_EQ(json.size(), 6u);
  for (std::size_t row = 0; row < 6; ++row) {
    const auto cells = UnitSheetRow(sheet, row);
    std::size_t i = 0;
    for (const auto& [key, value] : json[row].items()) {
      EXPECT_EQ(key, header[i]);
      // Brings each JSON type to its CSV spelling: text as it is, true and false as 1 and 0,
      // numbers in decimal.
      const std::string as_text = value.is_string() ? value.get<std::string>()
                                  : value.is_boolean() ? (value.get<bool>() ? "1" : "0")
                                                       : std::to_string(value.get<unsigned>());
      EXPECT_EQ(as_text, cells[i]) << key;
      ++i;
    }
  }
  EXPECT_EQ(UnitSheetJson(SheetOf(sample::RandomScenario(1, 0, 0))), "[]\n");
}

// One sheet cell set to a value in a copy of the exported CSV.
std::string WithCell(const std::string& csv_text, std::size_t row, std::string_view column, std::string_view value) {
  csv::Table table = csv::Read(csv_text);
  const auto& header = table.records[0].cells;
  const auto at = static_cast<std::size_t>(std::find(header.begin(), header.end(), column) - header.begin());
  EXPECT_LT(at, header.size()) << column;
  table.records[row].cells[at] = std::string(value);
  std::string out;
  for (const auto& r : table.records) out += csv::Line(r.cells);
  return out;
}

// A demo unit record with known values where the edits go.
Bytes EditFixture() {
  Bytes file = sample::DemoScenario();
  UnitRecord u;
  // UnitOffset counts units from 1, as the index column does, so this record is the one that row 2
  // of the sheet edits.
  std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(scnfile::UnitOffset(2)), 65, u.bytes.begin());
  u.Set(unit::TotalStrength, 10);
  u.Set(unit::CurrentStrength, 0);  // out of the form's range, and kept when left alone
  // 0x1234 is 4660 in decimal, the value one of the edit cases writes again to show that it counts
  // as no change.
  u.Set(unit::ExperienceLevel, 0x1234);
  std::copy(u.bytes.begin(), u.bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(scnfile::UnitOffset(2)));
  return file;
}

TEST(UnitSheetTest, OneCellEditChangesExactlyItsBytes) {
  struct Case {
    std::string_view column;
    std::string_view value;
    // Sixteen-bit fields are stored low byte first: 300 is 0x012C, so offset 26 gets 0x2C and
    // offset 27 gets 0x01. An empty list means the file must stay as it is.
    std::vector<std::pair<std::size_t, std::uint8_t>> bytes;  // offset in unit 2, new value
  } const cases[] = {
      {"total_strength", "15", {{38, 15}}},
      {"total_strength", "1", {{38, 1}}},
      {"experience_level", "300", {{26, 0x2C}, {27, 0x01}}},
      {"experience_level", "4660", {}},  // the value it has: nothing changes
      {"unit_code", "65535", {{18, 0xFF}, {19, 0xFF}}},
      {"hex_position_x", "44", {{10, 44}, {11, 0}}},
      {"unknown_0", "0255", {{0, 255}}},
      {"total_strength", "0", {{38, 0}}},  // the form takes an empty field as 0
      {"current_strength", "0", {}},  // out of range but unchanged: kept
  };
  const Bytes file = EditFixture();
  const std::string csv_text = CsvOf(file);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " = " + std::string(c.value));
    const UnitEdits edits = ApplyUnitSheet(file, WithCell(csv_text, 2, c.column, c.value));
    ASSERT_TRUE(edits.errors.empty()) << edits.errors.front().text;
    Bytes expected = file;
    // Patching a copy of the whole file also shows that no byte outside the edited field moved, in
    // this unit or elsewhere.
    for (const auto& [offset, value] : c.bytes) expected[scnfile::UnitOffset(2) + offset] = value;
    EXPECT_TRUE(edits.bytes == expected);
    EXPECT_EQ(edits.units_changed, expected == file ? 0u : 1u);
  }
}

TEST(UnitSheetTest, ChangedDerivedValuesAreWarnedAboutAndNotApplied) {
  const Bytes file = EditFixture();
  const std::string csv_text = CsvOf(file);
  const UnitEdits edits = ApplyUnitSheet(file, WithCell(WithCell(csv_text, 2, "x", "30"), 3, "player_name", "Me"));
  ASSERT_TRUE(edits.errors.empty());
  EXPECT_TRUE(edits.bytes == file);
  ASSERT_EQ(edits.warnings.size(), 2u);
  EXPECT_EQ(edits.warnings[0].line, 3u);
  EXPECT_EQ(edits.warnings[0].text.substr(0, 25), "column AZ (x): worked out");
  EXPECT_EQ(edits.warnings[1].line, 4u);

  // x that follows an edited hex_position_x is no change of its own.
  const UnitEdits moved = ApplyUnitSheet(file, WithCell(WithCell(csv_text, 2, "hex_position_x", "29"), 2, "x", "29"));
  EXPECT_TRUE(moved.warnings.empty());
  // Only the position counts as changed. The x cell is compared with the value worked out after
  // the edit, 29, and not with the one in the file.
  EXPECT_EQ(moved.values_changed, 1u);
}

// A sheet of the two first units with a few columns, as a script writes one.
const char* kSmallSheet = "index,total_strength,x\r\n1,5,10\r\n2,6,11\r\n";

// The cases pair the two limits of a number. For total_strength 16 fits the byte but breaks the
// editor's range, while 256 is refused for its size first. A number too long even for 64 bits gets
// the same size message, with its digits intact.
TEST(UnitSheetTest, BadSheetsNameTheLineAndColumnAndWriteNothing) {
  struct Case {
    std::string text;
    std::size_t line;
    std::string message;
  } const cases[] = {
      {"index,colour\r\n1,5\r\n", 1, "column B (colour): no such column"},
      {"index;total_strength\r\n1;5\r\n", 1,
       "column A (index;total_strength): no such column (the cells seem to be separated by \";\": save with \",\")"},
      {"total_strength\r\n5\r\n", 1, "no \"index\" column: rows are matched to the units by it"},
      {"index,total_strength,total_strength\r\n", 1, "column C (total_strength): the column appears twice (also column B)"},
      {"index,total_strength\r\n1,five\r\n", 2, "column B (total_strength): \"five\" is not a whole number"},
      {"index,total_strength\r\n1,-3\r\n", 2, "column B (total_strength): \"-3\" is not a whole number"},
      {"index,total_strength\r\n1,\r\n", 2, "column B (total_strength): \"\" is not a whole number"},
      {"index,total_strength\r\n1,7.0\r\n", 2, "column B (total_strength): \"7.0\" is not a whole number"},
      {"index,total_strength\r\n1,16\r\n", 2, "column B (total_strength): 16 is outside 1..15, the range the editor allows"},
      {"index,total_strength\r\n1,256\r\n", 2, "column B (total_strength): 256 does not fit one byte (0..255)"},
      {"index,unit_code\r\n1,65536\r\n", 2, "column B (unit_code): 65536 does not fit 16 bits (0..65535)"},
      {"index,unit_code\r\n1,99999999999999999999\r\n", 2,
       "column B (unit_code): 99999999999999999999 does not fit 16 bits (0..65535)"},
      {"index,hex_position_y\r\n1,40\r\n", 2, "column B (hex_position_y): 40 is outside 0..39, the range the editor allows"},
      {"index,total_strength\r\n37,5\r\n", 2, "column A (index): unit 37 does not exist (the file holds 36 unit records)"},
      {"index,total_strength\r\n0,5\r\n", 2, "column A (index): unit 0 does not exist (the file holds 36 unit records)"},
      {"index,total_strength\r\n1,5\r\n2,5\r\n1,6\r\n", 4, "column A (index): unit 1 appears twice (also line 2)"},
      {"index,total_strength\r\nfirst,5\r\n", 2, "column A (index): \"first\" is not a unit number"},
      {"index,total_strength\r\n1,5,9\r\n", 2, "3 cells where the header has 2"},
      {"", 1, "the file is empty; a header row is expected"},
      {"index,total_strength\r\n1,\"5\r\n", 2,
       "this is not CSV as RFC 4180 writes it: a quoted cell has no closing quote"},
      {"index,total_strength\r\n1,5\"x\"\r\n", 2, "this is not CSV as RFC 4180 writes it: error parsing data while strict checking enabled"},
  };
  const Bytes file = EditFixture();
  // The small sheet has to pass, so that the failures below come from each case's own fault. Its x
  // of 10 for unit 1, which stands at 7, is a warning and no error.
  ASSERT_TRUE(ApplyUnitSheet(file, kSmallSheet).errors.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const UnitEdits edits = ApplyUnitSheet(file, c.text);
    ASSERT_FALSE(edits.errors.empty());
    EXPECT_EQ(edits.errors[0].line, c.line);
    EXPECT_EQ(edits.errors[0].text, c.message);
    EXPECT_TRUE(edits.bytes.empty());
  }
}

// Every error of a sheet is reported at once, and one bad cell among good edits stops them all.
TEST(UnitSheetTest, AllErrorsAreReportedAndNoneOfTheEditsIsMade) {
  const UnitEdits edits = ApplyUnitSheet(EditFixture(), "index,total_strength\r\n1,5\r\n2,99\r\n3,x\r\n");
  ASSERT_EQ(edits.errors.size(), 2u);
  EXPECT_EQ(edits.errors[0].line, 3u);
  EXPECT_EQ(edits.errors[1].line, 4u);
  EXPECT_TRUE(edits.bytes.empty());
}

TEST(UnitSheetTest, AFileThatIsNoScenarioIsRefused) {
  const Bytes short_file(100, 0);
  EXPECT_NE(ReadUnitSheet(short_file).error, "");
  // The sheet itself is fine here, so the refusal belongs in file_error, apart from the errors
  // that name a line of the sheet.
  EXPECT_NE(ApplyUnitSheet(short_file, kSmallSheet).file_error, "");
}

}  // namespace
}  // namespace scn
