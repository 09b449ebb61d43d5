#include "interchange/reference/format_reference.h"

#include "format/file_blocks.h"
#include "format/range_text.h"
#include "format/record_tables.h"
#include "format/scenario_file.h"

namespace scn {

namespace {

constexpr std::string_view kIntroduction = R"(# The scenario file format

Written by `scntool fields` from the record tables that scnedit and scntool share; do not edit by
hand (a test fails when this file and the tables disagree).

A scenario file (`*.scn`) is five blocks with no signature; numbers are unsigned and little-endian.

)";

constexpr std::string_view kRules = R"(
**Unit records.** A file holds its whole unit records after the four fixed blocks, at most 400;
every byte after them (a partial record, records past the 400th, anything else) is trailing
data. The players announce the unit records: `new_units` then `current_units` of players 1 to
4, summed in signed 16-bit arithmetic that wraps. The editor's load reads that many of the
records held, at most 400; above 400 it reads 399. A total below 0 reads none. Fewer records
held than announced: the load reads those held. Bytes after the records read (more records, a
partial record, anything else) stay in the file untouched, and a save keeps them.

**Ranges.** The range is what the editor's form accepts. An empty number field means 0, which
every form accepts, so 0 is in range for every field. A file may hold any value its bytes hold:
the editor keeps it until the user changes that field, `scntool build` builds it with a warning
(`--strict`: an error), and `scntool check` reports it.

**Text formats.** `scntool dump` writes every field below under its name. Players, hex cells and
units are lists counted from 0: `players[0]` is player 1, `units[0]` the first unit record,
`hexmap[x,y]` the cell of column x and row y counted from 0, as unit positions count them.
Names are JSON strings: bytes 0x20-0x7E as themselves, 0x7F and above as their code page 437
characters, control bytes as `\u00XX`, the zero bytes that end the field left out. Bytes
without a known meaning are hex digits, two a byte. `trailing` holds, as hex digits, every byte
after the last whole unit record (at most 400 are records).
)";

std::string Range(const FieldSpec& f) {
  switch (f.kind) {
    case FieldKind::kText: return "up to " + std::to_string(f.width) + " characters";
    case FieldKind::kBytes: return "kept as loaded";
    case FieldKind::kNumber: break;
  }
  std::string range = RangeText(f.min, f.max);
  if (f.min > 0) range += " or 0";
  if (!f.in_form) range += " (no form edits it)";
  return range;
}

std::string Width(const FieldSpec& f) {
  if (f.bits == 1) return "bit " + std::to_string(f.shift);
  if (f.bits) return "bits " + std::to_string(f.shift) + "-" + std::to_string(f.shift + f.bits - 1);
  if (f.kind == FieldKind::kNumber) return f.width == 1 ? "1 byte" : "2 bytes";
  return std::to_string(f.width) + " bytes";
}

void AppendBlocks(std::string& out) {
  out += "| Block | JSON key | File offset | Size | Records |\n|---|---|---|---|---|\n";
  for (const FileBlock& b : kFileBlocks) {
    const bool units = b.id == BlockId::kUnits;
    out += "| " + std::string(b.record->title) + " | `" + std::string(b.record->name) + "` | " +
           std::to_string(b.offset) + " | " +
           (units ? std::to_string(b.record->size) + " x n" : std::to_string(b.record->size * b.count)) + " | " +
           std::string(b.layout) + " |\n";
  }
}

void AppendRecord(const RecordTable& table, std::string& out) {
  out += "\n## " + std::string(table.title) + " (`" + std::string(table.name) + "`, " +
         std::to_string(table.size) + " bytes)\n\n";
  out += "| Offset | Width | Name | Range | Meaning |\n|---|---|---|---|---|\n";
  for (const FieldSpec& f : table.fields)
    out += "| " + std::to_string(f.offset) + " | " + Width(f) + " | `" + std::string(f.name) + "` | " + Range(f) +
           " | " + std::string(f.meaning) + " |\n";
}

}  // namespace

std::string FormatReference() {
  std::string out(kIntroduction);
  AppendBlocks(out);
  out += kRules;
  for (const FileBlock& b : kFileBlocks) AppendRecord(*b.record, out);
  return out;
}

}  // namespace scn
