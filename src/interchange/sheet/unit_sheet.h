#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "format/scenario_file.h"

namespace scn {

// The unit records a scenario file holds as rows, in file order (UnitRecordCount::held). The
// first `in_use` of them are those the editor loads; the rest it leaves unread in the file.
struct UnitSheet {
  PlayerRecords players{};
  std::vector<UnitRecord> records;
  std::size_t in_use = 0;
};

struct UnitSheetResult {
  std::optional<UnitSheet> sheet;
  std::string error;  // why the bytes are no scenario
};

UnitSheetResult ReadUnitSheet(std::span<const std::uint8_t> file);
// The sheet of `file`, which ParseScenario read as `parsed`.
UnitSheet UnitSheetOf(const ParsedScenario& parsed, std::span<const std::uint8_t> file);

// A column worked out from a unit, shown beside its fields and never written back.
struct DerivedColumn {
  std::string_view name;
  // `unit` is row `row` (counted from 0) of the sheet, or an edited copy of it.
  std::string (*value)(const UnitSheet& sheet, std::size_t row, const UnitRecord& unit);
  bool numeric;
};
std::span<const DerivedColumn> DerivedColumns();

inline constexpr std::string_view kIndexColumn = "index";

// The header: index, every field of the record by name, then the derived columns.
std::vector<std::string> UnitSheetHeader();
std::vector<std::string> UnitSheetRow(const UnitSheet& sheet, std::size_t row);

// The whole sheet as CSV (header first) or as a JSON array with one unit object a line.
std::string UnitSheetCsv(const UnitSheet& sheet);
std::string UnitSheetJson(const UnitSheet& sheet);

}  // namespace scn
