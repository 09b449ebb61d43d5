#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "format/file_blocks.h"
#include "format/record_tables.h"

namespace scn {

// The three versions of a file a merge reads: the one both sides started from, ours (kept where
// the two disagree) and theirs.
enum MergeSide : std::uint8_t { kBaseSide, kOurSide, kTheirSide };
using MergeInputs = std::array<std::span<const std::uint8_t>, 3>;

// A value both sides changed, each its own way; the merge kept ours.
struct MergeConflict {
  enum class Kind : std::uint8_t {
    kField,      // `field` of record `record` of `block`
    kUnitCount,  // the unit records held; `unit_counts` of each side
    kTrailing,   // the bytes after the unit records
  };
  Kind kind = Kind::kField;
  const FileBlock* block = nullptr;
  std::size_t record = 0;
  const FieldSpec* field = nullptr;
  // Each side's record (kField) or its bytes after the units (kTrailing), inside the inputs; a
  // record that side does not hold is empty.
  std::array<std::span<const std::uint8_t>, 3> values{};
  std::array<std::size_t, 3> unit_counts{};
};

struct ScenarioMerge {
  std::vector<std::uint8_t> bytes;  // the merged file, ours at each conflict
  std::vector<MergeConflict> conflicts;  // in file order
  // What the merge took from theirs: one for each field, for the unit count, for each unit
  // record added or removed and for the bytes after the units (a line each of a diff of ours and
  // the merge).
  std::size_t changes_taken = 0;
};

// The three-way merge of three scenario files, field by field: a field changed on one side
// takes that side's value, one changed the same way on both takes it, one changed two ways is a
// conflict. The fixed blocks' records, the hex cells' bit fields, every unit record held
// (matched by position), the number of unit records and the bytes after them (one field) all
// merge so. Each input must hold at least the fixed blocks; the conflicts point into them.
// Merging a side with itself, or with a base it did not change, gives ours byte for byte.
ScenarioMerge MergeScenarios(const MergeInputs& files);

}  // namespace scn
