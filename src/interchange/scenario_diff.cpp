/*
 * Lists the differences between two scenarios as lines of text. Records are paired by their
 * position in the file and compared field by field, then come the units that only one side holds,
 * and last the trailing bytes.
 */
#include "interchange/scenario_diff.h"

#include <algorithm>

#include "interchange/field_text.h"
#include "format/text/printable_text.h"

namespace scn {

namespace {

// Both records must belong to the same table, as only a's table and path are used.
void DiffRecord(const RecordRef& a, const RecordRef& b, std::vector<std::string>& lines) {
  for (const FieldSpec& f : a.table->fields)
    if (!SameValue(f, a.bytes, b.bytes))
      lines.push_back(a.path + "." + std::string(f.name) + ": " + PrintableText(FieldValue(f, a.bytes)) + " -> " +
                      PrintableText(FieldValue(f, b.bytes)));
}

void DiffTrailing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                  std::vector<std::string>& lines) {
  if (a == b) return;
  if (a.size() <= kTrailingShownWhole && b.size() <= kTrailingShownWhole) {
    lines.push_back("trailing: " + TrailingText(a) + " -> " + TrailingText(b));
    return;
  }
  // When one side is the start of the other, the position reported is the shorter one's length.
  const auto first = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  lines.push_back("trailing: " + ByteCountText(a.size()) + " -> " + ByteCountText(b.size()) +
                  ", first difference at byte " + std::to_string(first.first - a.begin()));
}

}  // namespace

std::vector<std::string> DiffScenarios(const ScenarioParts& a, const ScenarioParts& b) {
  const std::vector<RecordRef> ra = RecordsOf(a), rb = RecordsOf(b);
  std::vector<std::string> lines;
  const std::size_t common = std::min(ra.size(), rb.size());
  // The fixed blocks hold equally many records on both sides and the units follow them, so equal
  // indexes name the same record. A unit inserted midway therefore shows as changes in those after
  // it.
  for (std::size_t i = 0; i < common; ++i) DiffRecord(ra[i], rb[i], lines);
  const std::size_t units_a = a.image.units.size(), units_b = b.image.units.size();
  if (units_a != units_b) {
    lines.push_back("units: " + std::to_string(units_a) + " records -> " + std::to_string(units_b) + " records");
    // Going from 3 units to 5 reports units[3] and units[4] as added.
    for (std::size_t u = std::min(units_a, units_b); u < std::max(units_a, units_b); ++u)
      lines.push_back("units[" + std::to_string(u) + "]: " + (units_a < units_b ? "added" : "removed"));
  }
  DiffTrailing(a.trailing, b.trailing, lines);
  return lines;
}

}  // namespace scn
