#include "format/scenario_merge.h"

#include <algorithm>

#include "format/scenario_file.h"

namespace scn {

namespace {

using Bytes = std::span<const std::uint8_t>;

bool Same(Bytes a, Bytes b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

// One merge in progress: the three files cut at their unit records, and the result.
class Merge {
 public:
  explicit Merge(const MergeInputs& files) : files_(files) {
    for (std::size_t s = 0; s < 3; ++s) {
      held_[s] = ParseScenario(files[s]).scenario->units.held;
      trailing_[s] = files[s].subspan(Block(BlockId::kUnits).RecordOffset(held_[s]));
    }
  }

  ScenarioMerge Run() {
    const std::size_t units = MergedUnitCount();
    result_.bytes.reserve(Block(BlockId::kUnits).RecordOffset(units) + trailing_[kOurSide].size());
    for (const FileBlock& block : kFileBlocks)
      for (std::size_t i = 0; i < (block.id == BlockId::kUnits ? units : block.count); ++i) MergeRecord(block, i);
    if (count_conflict_) {
      MergeConflict c{MergeConflict::Kind::kUnitCount};
      c.unit_counts = held_;
      result_.conflicts.push_back(c);
    }
    ReportTheirEditsOfRemoved(units);
    MergeTrailing();
    return std::move(result_);
  }

 private:
  // Side `s`'s record `i` of `block`, or nothing when the side holds no such unit record.
  Bytes RecordOf(MergeSide s, const FileBlock& block, std::size_t i) const {
    if (block.id == BlockId::kUnits && i >= held_[s]) return {};
    return files_[s].subspan(block.RecordOffset(i), block.record->size);
  }

  // A unit record held by `keeper` that the other side no longer holds and `keeper` changed.
  bool ChangedWhereOtherRemoved(MergeSide keeper, MergeSide other) const {
    const FileBlock& units = Block(BlockId::kUnits);
    for (std::size_t i = held_[other]; i < std::min(held_[kBaseSide], held_[keeper]); ++i)
      if (!Same(RecordOf(keeper, units, i), RecordOf(kBaseSide, units, i))) return true;
    return false;
  }

  // The number of unit records as one field. Removing records the other side changed is a
  // change of it too, so that no edit is lost without a conflict that tells of it.
  std::size_t MergedUnitCount() {
    const std::size_t base = held_[kBaseSide], ours = held_[kOurSide], theirs = held_[kTheirSide];
    count_conflict_ = (ours != base && theirs != base && ours != theirs) ||
                      ChangedWhereOtherRemoved(kOurSide, kTheirSide) ||
                      ChangedWhereOtherRemoved(kTheirSide, kOurSide);
    if (count_conflict_ || ours != base || theirs == base) return ours;
    // As a diff of ours and the merge tells it: the count, and each record added or removed.
    result_.changes_taken += 1 + (theirs > ours ? theirs - ours : ours - theirs);
    return theirs;
  }

  void Append(Bytes record) { result_.bytes.insert(result_.bytes.end(), record.begin(), record.end()); }

  void AddConflict(const FileBlock& block, std::size_t i, const FieldSpec& f) {
    MergeConflict c{MergeConflict::Kind::kField, &block, i, &f};
    for (std::size_t s = 0; s < 3; ++s) c.values[s] = RecordOf(static_cast<MergeSide>(s), block, i);
    result_.conflicts.push_back(c);
  }

  void MergeRecord(const FileBlock& block, std::size_t i) {
    const Bytes base = RecordOf(kBaseSide, block, i), ours = RecordOf(kOurSide, block, i),
                theirs = RecordOf(kTheirSide, block, i);
    if (ours.empty()) return Append(theirs);  // a unit record theirs added
    Append(ours);
    if (theirs.empty()) return ReportChangedFields(block, i, base, ours);  // theirs removed it
    if (Same(ours, theirs) || (!base.empty() && Same(base, theirs))) return;
    std::uint8_t* merged = result_.bytes.data() + result_.bytes.size() - ours.size();
    for (const FieldSpec& f : block.record->fields) {
      if (f.SameIn(ours.data(), theirs.data())) continue;
      if (!base.empty() && f.SameIn(base.data(), ours.data())) {
        f.CopyValue(merged, theirs.data());
        ++result_.changes_taken;
      } else if (base.empty() || !f.SameIn(base.data(), theirs.data())) {
        AddConflict(block, i, f);  // both changed it, or both added the record, two ways
      }
    }
  }

  // Each field of a unit record that one side changed and the other removed.
  void ReportChangedFields(const FileBlock& block, std::size_t i, Bytes base, Bytes kept) {
    if (base.empty()) return;
    for (const FieldSpec& f : block.record->fields)
      if (!f.SameIn(base.data(), kept.data())) AddConflict(block, i, f);
  }

  // The records past the merged count that theirs changed and ours removed.
  void ReportTheirEditsOfRemoved(std::size_t units) {
    const FileBlock& block = Block(BlockId::kUnits);
    for (std::size_t i = units; i < held_[kBaseSide]; ++i)
      if (i >= held_[kOurSide] && i < held_[kTheirSide])
        ReportChangedFields(block, i, RecordOf(kBaseSide, block, i), RecordOf(kTheirSide, block, i));
  }

  void MergeTrailing() {
    const Bytes base = trailing_[kBaseSide], ours = trailing_[kOurSide], theirs = trailing_[kTheirSide];
    if (Same(ours, theirs) || Same(base, theirs)) return Append(ours);
    if (Same(base, ours)) {
      ++result_.changes_taken;
      return Append(theirs);
    }
    MergeConflict c{MergeConflict::Kind::kTrailing};
    c.values = trailing_;
    result_.conflicts.push_back(c);
    Append(ours);
  }

  const MergeInputs& files_;
  std::array<std::size_t, 3> held_{};
  MergeInputs trailing_{};
  bool count_conflict_ = false;
  ScenarioMerge result_;
};

}  // namespace

ScenarioMerge MergeScenarios(const MergeInputs& files) { return Merge(files).Run(); }

}  // namespace scn
