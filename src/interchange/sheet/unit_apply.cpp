/*
 * Applies an edited CSV sheet to a scenario's unit records and gives back the new file bytes, or
 * the errors and warnings found. The scenario is read into a UnitSheet first; then the CSV's first
 * record fixes what each column means, and later records are matched to units by their index cell.
 * Edits go into a copy of the records while the originals stay as they were, for comparison. Only
 * when the whole text has passed without an error are the changed records copied over the file's
 * bytes.
 */
#include "interchange/sheet/unit_apply.h"

#include <map>
#include <optional>
#include <set>

#include "interchange/sheet/csv_text.h"
#include "format/range_text.h"
#include "format/text/printable_text.h"
#include "interchange/sheet/unit_columns.h"
#include "interchange/sheet/unit_sheet.h"

namespace scn {

namespace {

// What a header cell names.
struct Column {
  enum Kind { kIndex, kField, kDerived } kind;
  // Set for kField only, as `derived` is for kDerived; the other pointers stay null.
  const RecordField* field = nullptr;
  const DerivedColumn* derived = nullptr;
};

// Names must match exactly, case and blanks included.
std::optional<Column> ColumnNamed(std::string_view name) {
  if (name == kIndexColumn) return Column{Column::kIndex};
  for (const RecordField& field : UnitColumnFields())
    if (UnitColumnName(field) == name) return Column{Column::kField, &field};
  for (const DerivedColumn& derived : DerivedColumns())
    if (derived.name == name) return Column{Column::kDerived, nullptr, &derived};
  return std::nullopt;
}

// A cell as a message shows it: quoted, printable, cut when long.
std::string Quoted(std::string_view cell) { return "\"" + Excerpt(cell) + "\""; }

// Column letters as the spreadsheet shows them, with the header's name.
std::string ColumnLabel(std::size_t i, std::string_view name) {
  return "column " + csv::ColumnLetters(i) + " (" + (name.empty() ? "no name" : Excerpt(name)) + ")";
}

// A cell of decimal digits, or nothing; a value too long to hold reads as the largest.
std::optional<unsigned long> WholeNumber(std::string_view cell) {
  // A sign, a blank or a decimal point makes the cell no number.
  if (cell.empty() || cell.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  // Nine digits reach 999999999, which fits even a 32-bit unsigned long, so the sum below cannot
  // overflow. The largest value then fails the callers' range checks.
  if (cell.size() > 9) return ~0ul;
  unsigned long value = 0;
  for (const char c : cell) value = value * 10 + static_cast<unsigned long>(c - '0');
  return value;
}

std::string WidthText(const RecordField& field) { return field.width == 2 ? "16 bits (0..65535)" : "one byte (0..255)"; }

class SheetApplier {
 public:
  // Members are initialised in the order they are declared, so `sheet_` must stay declared before
  // `edited_` and `row_lines_`, which are built from it. `file` is only viewed and `out` only
  // referred to, so both must outlive the applier.
  SheetApplier(std::span<const std::uint8_t> file, UnitSheet sheet, UnitEdits& out)
      : file_(file), sheet_(std::move(sheet)), out_(out), edited_(sheet_.records), row_lines_(sheet_.records.size(), 0) {}

  // Each record is applied as it is read, so the sheet is never held as cells.
  void Apply(std::string_view csv_text) {
    // Two flags, because after a bad header the rest is still parsed: a CSV fault further down is
    // found, but no row is applied.
    bool header_read = false, header_good = false;
    const csv::Table table = csv::ReadEach(csv_text, [&](csv::Record&& record) {
      if (!header_read) {
        header_read = true;
        header_good = ReadHeader(record);
      } else if (header_good) {
        ApplyRow(record);
      }
    });
    if (!table.error.empty()) {
      // Rows before the fault are no sheet either: the fault alone is told.
      out_.errors.clear();
      out_.warnings.clear();
      out_.error_count = out_.warning_count = 0;
      return Error(table.error_line, "this is not CSV as RFC 4180 writes it: " + table.error);
    }
    // A text of blank lines alone ends here too, since blank lines make no record.
    if (!header_read) return Error(1, "the file is empty; a header row is expected");
    // Warnings do not hold the edits back; one error does, and `bytes` then stays empty.
    if (out_.errors.empty()) Finish();
  }

 private:
  static void Add(std::vector<SheetIssue>& kept, std::size_t& count, std::size_t line, std::string text) {
    // The count runs on past the limit: the 1001st finding is counted but not stored. The first
    // one is stored, so an empty list means that there was none.
    if (++count <= kSheetIssuesKept) kept.push_back({line, std::move(text)});
  }
  void Error(std::size_t line, std::string text) { Add(out_.errors, out_.error_count, line, std::move(text)); }
  void Warning(std::size_t line, std::string text) { Add(out_.warnings, out_.warning_count, line, std::move(text)); }

  bool ReadHeader(const csv::Record& header) {
    // Each known name with the first column it stood in, for the message about a second one: a
    // name in columns 1 and 3 is reported at D, with B as the other.
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < header.cells.size(); ++i) {
      const std::string& name = header.cells[i];
      const auto column = ColumnNamed(name);
      if (!column) {
        Error(header.line, ColumnLabel(i, name) + ": no such column" + SemicolonHint(name));
      } else if (const auto [it, fresh] = seen.emplace(name, i); !fresh) {
        Error(header.line, ColumnLabel(i, name) + ": the column appears twice (also column " +
                               csv::ColumnLetters(it->second) + ")");
      }
      // An unknown name still takes a place, so that `columns_` and `names_` keep the header's
      // positions. Its null `derived` is never followed, because the error stops all rows.
      columns_.push_back(column.value_or(Column{Column::kDerived}));
      names_.push_back(name);
    }
    if (!seen.count(std::string(kIndexColumn)))
      Error(header.line, "no \"index\" column: rows are matched to the units by it");
    // The header is the first record handled, so any error here is its own.
    if (!out_.errors.empty()) return false;
    index_column_ = seen[std::string(kIndexColumn)];
    return true;
  }

  // Only commas part cells, so a header saved with semicolons arrives as one long cell that names
  // no column.
  static std::string SemicolonHint(std::string_view name) {
    return name.find(';') != std::string_view::npos ? " (the cells seem to be separated by \";\": save with \",\")" : "";
  }

  void ApplyRow(const csv::Record& row) {
    // Cells are found by their position alone, so a row with one too few or too many cannot be
    // matched to the header.
    if (row.cells.size() != columns_.size())
      return Error(row.line, std::to_string(row.cells.size()) + " cells where the header has " +
                                 std::to_string(columns_.size()));
    const auto index = RowIndex(row);
    if (!index) return;
    // All field cells go first, wherever they stand in the row, because CompareDerived needs the
    // unit with the row's edits already made.
    for (std::size_t i = 0; i < columns_.size(); ++i)
      if (columns_[i].kind == Column::kField) ApplyCell(row.line, i, row.cells[i], *index);
    for (std::size_t i = 0; i < columns_.size(); ++i)
      if (columns_[i].kind == Column::kDerived) CompareDerived(row.line, i, row.cells[i], *index);
  }

  std::optional<std::size_t> RowIndex(const csv::Record& row) {
    const std::string& cell = row.cells[index_column_];
    const auto label = [&] { return ColumnLabel(index_column_, kIndexColumn); };
    const auto index = WholeNumber(cell);
    if (!index) return Error(row.line, label() + ": " + Quoted(cell) + " is not a unit number"), std::nullopt;
    // Units count from 1 in the sheet and from 0 in the vectors: with 40 records, 1 to 40 pass and
    // become 0 to 39.
    if (*index < 1 || *index > sheet_.records.size())
      return Error(row.line, label() + ": unit " + Excerpt(cell) + " does not exist (the file holds " +
                                 std::to_string(sheet_.records.size()) + " unit records)"),
             std::nullopt;
    if (const std::size_t earlier = row_lines_[*index - 1]; earlier != 0)
      return Error(row.line, label() + ": unit " + std::to_string(*index) + " appears twice (also line " +
                                 std::to_string(earlier) + ")"),
             std::nullopt;
    // Marked before the cells are looked at, so a second row for the unit is a duplicate even when
    // the first had faulty cells. A unit without a row keeps its values, as `edited_` began as a
    // copy.
    row_lines_[*index - 1] = row.line;
    return static_cast<std::size_t>(*index - 1);
  }

  void ApplyCell(std::size_t line, std::size_t i, const std::string& cell, std::size_t row) {
    const RecordField& field = *columns_[i].field;
    const auto label = [&] { return ColumnLabel(i, names_[i]); };  // only for a message
    const auto value = WholeNumber(cell);
    if (!value) return Error(line, label() + ": " + Quoted(cell) + " is not a whole number");
    const unsigned long widest = field.width == 2 ? 65535 : 255;
    if (*value > widest) return Error(line, label() + ": " + Excerpt(cell) + " does not fit " + WidthText(field));
    const unsigned stored = sheet_.records[row].Get(field);
    // This must come before the range check: a stored value outside the range would otherwise make
    // an unedited sheet fail.
    if (*value == stored) return;
    const FieldRange range = UnitFieldRange(field);
    if (!UnitValueAllowed(field, static_cast<unsigned>(*value)))
      return Error(line, label() + ": " + OutsideRangeText(static_cast<unsigned>(*value), range.min, range.max) +
                             ", the range the editor allows");
    // Only the copy is changed; `sheet_` keeps the stored value for CompareDerived and Finish.
    edited_[row].Set(field, static_cast<unsigned>(*value));
    ++out_.values_changed;
  }

  // A derived cell may show the value before or after the row's edits; anything else is
  // a change that cannot be applied.
  void CompareDerived(std::size_t line, std::size_t i, const std::string& cell, std::size_t row) {
    // If x was 5 and the row's edit makes it 7, a cell of 5 or 7 passes in silence, while 6 brings
    // a warning that 7 stays.
    const DerivedColumn& derived = *columns_[i].derived;
    const std::string before = derived.value(sheet_, row, sheet_.records[row]);
    const std::string after = derived.value(sheet_, row, edited_[row]);
    const auto same = [&](const std::string& value) {
      const auto a = WholeNumber(cell), b = WholeNumber(value);
      // Numbers compare by value, so 007 equals 7; text columns, and cells that are not digits,
      // must match exactly.
      return derived.numeric && a && b ? *a == *b : cell == value;
    };
    if (!same(before) && !same(after))
      Warning(line, ColumnLabel(i, names_[i]) + ": worked out from the unit, not applied (" + Quoted(cell) +
                        " stays " + Quoted(after) + ")");
  }

  void Finish() {
    // Starting from the whole file keeps every byte outside the changed records as it was.
    out_.bytes.assign(file_.begin(), file_.end());
    for (std::size_t row = 0; row < edited_.size(); ++row) {
      if (edited_[row] == sheet_.records[row]) continue;
      ++out_.units_changed;
      // UnitOffset is given the unit's number counted from 1, hence row + 1.
      const std::size_t at = scnfile::UnitOffset(static_cast<int>(row + 1));
      std::copy(edited_[row].bytes.begin(), edited_[row].bytes.end(), out_.bytes.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }

  std::span<const std::uint8_t> file_;
  UnitSheet sheet_;
  UnitEdits& out_;
  std::vector<UnitRecord> edited_;
  std::vector<Column> columns_;
  std::vector<std::string> names_;
  // Holds a real position only once ReadHeader has returned true.
  std::size_t index_column_ = 0;
  std::vector<std::size_t> row_lines_;  // the line of each unit's row; 0 before it is seen
};

}  // namespace

UnitEdits ApplyUnitSheet(std::span<const std::uint8_t> file, std::string_view csv_text) {
  UnitEdits out;
  UnitSheetResult read = ReadUnitSheet(file);
  // A scenario that cannot be read ends the work before the CSV is looked at, and is told apart
  // from the sheet's own errors by `file_error`.
  if (!read.sheet) {
    out.file_error = read.error;
    return out;
  }
  SheetApplier(file, std::move(*read.sheet), out).Apply(csv_text);
  return out;
}

}  // namespace scn
