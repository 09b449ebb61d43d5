/*
 * Builds the unit sheet from a scenario's bytes and writes it out as CSV or JSON. ReadUnitSheet
 * parses the file and UnitSheetOf gathers the player records, the unit records and the count in
 * use. UnitSheetHeader and UnitSheetRow then lay out the same columns in the same order, and both
 * writers rely on that match. Derived columns are computed through the function pointers in one
 * table.
 */
#include "interchange/sheet/unit_sheet.h"

#include <array>
#include <nlohmann/json.hpp>

#include "format/country_names.h"
#include "interchange/sheet/csv_text.h"
#include "interchange/sheet/unit_columns.h"

namespace scn {

namespace {

// With `in_use` at 3, rows 0, 1 and 2 give 1 and row 3 gives 0.
std::string InUse(const UnitSheet& sheet, std::size_t row, const UnitRecord&) { return row < sheet.in_use ? "1" : "0"; }
// The hex as the hex editor shows it: column and row counted from 0, as the record stores them.
std::string HexX(const UnitSheet&, std::size_t, const UnitRecord& u) {
  return std::to_string(u.Get(unit::HexPositionX));
}
std::string HexY(const UnitSheet&, std::size_t, const UnitRecord& u) {
  return std::to_string(u.Get(unit::HexPositionY));
}
// "Player 2 (Russia)": the player the unit belongs to and that player's main country.
std::string PlayerName(const UnitSheet& sheet, std::size_t, const UnitRecord& u) {
  const unsigned p = u.Get(unit::Player);
  // The record may store a number that belongs to no player; it gives an empty cell and never
  // reaches PlayerLabel. A stored 1 is labelled as player 2.
  if (p >= static_cast<unsigned>(kPlayerCount)) return "";
  return PlayerLabel(sheet.players, static_cast<int>(p) + 1);
}
std::string CountryOf(const UnitSheet&, std::size_t, const UnitRecord& u) {
  return std::string(CountryName(static_cast<int>(u.Get(unit::Country))));
}

// The order here is the column order at the end of the header and of each row. An entry marked
// numeric must yield plain digits, because UnitSheetJson passes it to std::stoul, which throws on
// other text.
constexpr std::array<DerivedColumn, 5> kDerivedColumns{{
    {"in_use", InUse, true},
    {"x", HexX, true},
    {"y", HexY, true},
    {"player_name", PlayerName, false},
    {"country_name", CountryOf, false},
}};

}  // namespace

UnitSheetResult ReadUnitSheet(std::span<const std::uint8_t> file) {
  const ParseResult parsed = ParseScenario(file);
  if (!parsed.scenario) return {std::nullopt, parsed.error};
  return {UnitSheetOf(*parsed.scenario, file), ""};
}

UnitSheet UnitSheetOf(const ParsedScenario& parsed, std::span<const std::uint8_t> file) {
  UnitSheet sheet;
  sheet.players = parsed.image.players;
  sheet.records = UnitRecordsOf(file, parsed.units.held);
  sheet.in_use = parsed.units.read;
  return sheet;
}

std::span<const DerivedColumn> DerivedColumns() { return kDerivedColumns; }

std::vector<std::string> UnitSheetHeader() {
  std::vector<std::string> cells{std::string(kIndexColumn)};
  for (const RecordField& field : UnitColumnFields()) cells.push_back(UnitColumnName(field));
  for (const DerivedColumn& column : kDerivedColumns) cells.emplace_back(column.name);
  return cells;
}

std::vector<std::string> UnitSheetRow(const UnitSheet& sheet, std::size_t row) {
  // The index cell counts from 1, and ApplyUnitSheet takes it back to a row by subtracting 1.
  std::vector<std::string> cells{std::to_string(row + 1)};
  for (const RecordField& field : UnitColumnFields()) cells.push_back(std::to_string(sheet.records[row].Get(field)));
  for (const DerivedColumn& column : kDerivedColumns) cells.push_back(column.value(sheet, row, sheet.records[row]));
  return cells;
}

std::string UnitSheetCsv(const UnitSheet& sheet) {
  std::string out = csv::Line(UnitSheetHeader());
  for (std::size_t row = 0; row < sheet.records.size(); ++row) out += csv::Line(UnitSheetRow(sheet, row));
  return out;
}

std::string UnitSheetJson(const UnitSheet& sheet) {
  const std::vector<std::string> header = UnitSheetHeader();
  // The derived columns are the header's last five: in a header of 20 cells they start at 15, so
  // cell 18 is entry 3, player_name, and is written as text.
  const std::size_t first_derived = header.size() - kDerivedColumns.size();
  std::string out = "[";
  for (std::size_t row = 0; row < sheet.records.size(); ++row) {
    const std::vector<std::string> cells = UnitSheetRow(sheet, row);
    // The ordered kind keeps the keys in column order; the plain json type would sort them by
    // name.
    nlohmann::ordered_json unit;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // The first test guards the subtraction, which would wrap around for an earlier column.
      const bool text = i >= first_derived && !kDerivedColumns[i - first_derived].numeric;
      if (text) unit[header[i]] = cells[i];
      else if (header[i] == "in_use") unit[header[i]] = cells[i] == "1";
      else unit[header[i]] = std::stoul(cells[i]);
    }
    out += (row ? ",\n" : "\n") + unit.dump();
  }
  // With no units the result is "[]" on one line; otherwise the closing bracket gets its own line.
  return out + (sheet.records.empty() ? "]\n" : "\n]\n");
}

}  // namespace scn
