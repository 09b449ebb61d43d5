/*
 * Writes each merge conflict as one line, the path of what clashes and then the base, our and
 * their value, with the conflict's kind choosing how both path and values are spelled.
 */
#include "format/merge_conflict_text.h"

#include "format/field_text.h"
#include "format/record_path.h"
#include "format/text/printable_text.h"

namespace scn {

namespace {

std::string ValueText(const MergeConflict& c, MergeSide side) {
  const std::span<const std::uint8_t> value = c.values[side];
  switch (c.kind) {
    case MergeConflict::Kind::kField:
      // For a field the value is the side's whole record, since FieldValue looks for the field at
      // its offset in it. An empty one must be caught first, as there would be no bytes to read.
      return value.empty() ? "absent" : PrintableText(FieldValue(*c.field, value.data()));
    case MergeConflict::Kind::kUnitCount: return std::to_string(c.unit_counts[side]) + " records";
    case MergeConflict::Kind::kTrailing: break;
  }
  return TrailingText(value);
}

std::string PathOf(const MergeConflict& c) {
  switch (c.kind) {
    case MergeConflict::Kind::kField: return RecordPath(*c.block, c.record) + "." + std::string(c.field->name);
    case MergeConflict::Kind::kUnitCount: return "units";
    case MergeConflict::Kind::kTrailing: break;
  }
  return "trailing";
}

}  // namespace

std::string ConflictLine(const MergeConflict& c) {
  return PathOf(c) + ": " + ValueText(c, kBaseSide) + " -> " + ValueText(c, kOurSide) + " | " +
         ValueText(c, kTheirSide);
}

std::string ConflictLines(const std::vector<MergeConflict>& conflicts) {
  std::string text;
  for (const MergeConflict& c : conflicts) text += ConflictLine(c) + '\n';
  return text;
}

}  // namespace scn
