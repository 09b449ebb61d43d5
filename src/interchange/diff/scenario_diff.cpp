/*
 * Compares two scenarios record by record and writes a line of text for each difference. Records
 * are paired by their place in the two lists, not by content, so a unit inserted in the middle
 * shows as changed fields in the units after it. Every line goes through one counter, whose total
 * is the result.
 */
#include "interchange/diff/scenario_diff.h"

#include <algorithm>

#include "format/field_text.h"
#include "format/text/printable_text.h"

namespace scn {

namespace {

// Lines handed on as they are found, counted.
class DiffLines {
 public:
  explicit DiffLines(TextPieces& out) : out_(out) {}
  void Add(std::string_view line) {
    std::string& text = out_.Text();
    text += line;
    text += '\n';
    out_.Written();
    ++count_;
  }
  std::size_t Count() const { return count_; }

 private:
  TextPieces& out_;
  std::size_t count_ = 0;
};

// The fields of a's table read the bytes of both records, so the two must be of the same kind.
void DiffRecord(const RecordRef& a, const RecordRef& b, DiffLines& lines) {
  for (const FieldSpec& f : a.table->fields)
    if (!SameValue(f, a.bytes, b.bytes))
      lines.Add(a.path + "." + std::string(f.name) + ": " + PrintableText(FieldValue(f, a.bytes)) + " -> " +
                PrintableText(FieldValue(f, b.bytes)));
}

void DiffTrailing(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b, DiffLines& lines) {
  if (std::ranges::equal(a, b)) return;
  if (a.size() <= kTrailingShownWhole && b.size() <= kTrailingShownWhole) {
    lines.Add("trailing: " + TrailingText(a) + " -> " + TrailingText(b));
    return;
  }
  // Stops at the end of the shorter run: if 100 bytes begin a run of 120, the first difference is
  // byte 100, counted from 0.
  const auto first = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  lines.Add("trailing: " + ByteCountText(a.size()) + " -> " + ByteCountText(b.size()) +
            ", first difference at byte " + std::to_string(first.first - a.begin()));
}

}  // namespace

std::size_t DiffScenarios(const ScenarioParts& a, const ScenarioParts& b, TextPieces& out) {
  const std::vector<RecordRef> ra = RecordsOf(a), rb = RecordsOf(b);
  DiffLines lines(out);
  const std::size_t common = std::min(ra.size(), rb.size());
  for (std::size_t i = 0; i < common; ++i) DiffRecord(ra[i], rb[i], lines);
  const std::size_t units_a = a.image.units.size(), units_b = b.image.units.size();
  if (units_a != units_b) {
    lines.Add("units: " + std::to_string(units_a) + " records -> " + std::to_string(units_b) + " records");
    // With 3 units against 5, units[3] and units[4] are added; with 5 against 3, the same two are
    // removed.
    for (std::size_t u = std::min(units_a, units_b); u < std::max(units_a, units_b); ++u)
      lines.Add("units[" + std::to_string(u) + "]: " + (units_a < units_b ? "added" : "removed"));
  }
  DiffTrailing(a.trailing, b.trailing, lines);
  out.HandOn();
  return lines.Count();
}

}  // namespace scn
