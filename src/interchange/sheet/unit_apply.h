#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scn {

// A finding about one line of the CSV; the text names the column where there is one.
struct SheetIssue {
  std::size_t line;
  std::string text;
};

// The first findings of a kind as they came, and how many there were in all: a sheet with a
// fault in every cell of a million rows is told, not held.
inline constexpr std::size_t kSheetIssuesKept = 1000;

struct UnitEdits {
  std::vector<std::uint8_t> bytes;  // the scenario with the edits, when there is no error
  std::vector<SheetIssue> errors;    // the first kSheetIssuesKept
  std::vector<SheetIssue> warnings;  // the first kSheetIssuesKept
  std::size_t error_count = 0, warning_count = 0;
  std::string file_error;  // the scenario itself could not be read
  std::size_t values_changed = 0;
  std::size_t units_changed = 0;
};

// Writes the cells of an edited unit sheet into the scenario file's bytes. Rows are matched by
// their index; the field columns present are written, derived columns are only compared. A
// changed value must lie in its field's range; an unchanged one is kept whatever it is. Any
// error leaves `bytes` empty, so nothing is written; an unchanged sheet gives the same bytes.
UnitEdits ApplyUnitSheet(std::span<const std::uint8_t> file, std::string_view csv_text);

}  // namespace scn
