#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/shared_bytes.h"

namespace scn {

struct ScenarioRecords;

// Undo and redo over the document's record bytes, its unit count and the bytes past its unit
// records. A step is what one action changed (a field stored, one F10 of the hex form, one run
// of a bulk tool, the position repair, a merge of another program's change), kept as the changed
// runs of bytes with their values before and after (and the count and the tail before and after,
// when it changed them), and named for the user ("Unit 12: Experince level"). The document hands
// it every change before it makes it, so the history keeps no copy of the document's bytes.
class EditHistory {
 public:
  // The newest steps are kept within both bounds; the oldest go first.
  static constexpr std::size_t kMaxSteps = 1000;
  static constexpr std::size_t kMaxBytes = 10u << 20;

  // What lies outside the record bytes.
  struct Rest {
    std::int16_t unit_count = 0;
    SharedBytes tail;
    bool operator==(const Rest& other) const {
      return unit_count == other.unit_count && SameBytes(tail, other.tail);
    }
  };
  // The rest before and after a change.
  using RestChange = std::array<Rest, 2>;

  // Forgets every step: the document as it now stands is where the history starts (a load).
  void Restart();

  // Records a change as one step named `name`: the document's bytes from `offset` of its image
  // go from `before` to `after` (as long), and, when given, its rest from the first to the
  // second. Nothing when nothing changes. The steps undone before are dropped. True when a step
  // was recorded.
  bool Record(std::size_t offset, std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
              std::string name, const std::optional<RestChange>& rest = std::nullopt);

  // Undoes the last step, or redoes the last step undone: its bytes get their values from before
  // (after) it. The name of the step, or none when there is nothing to undo (redo).
  // Both act on the document's records and its tail.
  std::optional<std::string> Undo(ScenarioRecords& records, SharedBytes& tail);
  std::optional<std::string> Redo(ScenarioRecords& records, SharedBytes& tail);

  std::size_t UndoableSteps() const { return done_; }
  std::size_t RedoableSteps() const { return steps_.size() - done_; }
  // What the history holds in memory.
  std::size_t MemoryBytes() const;

 private:
  struct Step {
    std::string name;
    // Runs one after the other: the gap since the end of the run before and the run's length
    // (both as base-128 numbers), then its bytes before, then its bytes after.
    std::vector<std::uint8_t> runs;
    // Before and after, when the step changed the unit count or the tail. A tail counts in full,
    // shared or not, so that the bound holds whoever else lets it go.
    std::optional<RestChange> rest;
    std::size_t Bytes() const;
  };
  enum class Side { kBefore, kAfter };

  static void Apply(const Step& step, Side side, ScenarioRecords& records, SharedBytes& tail);
  // encoded_ as the newest step, the steps undone before dropped.
  void Push(std::string name, std::optional<RestChange> rest);
  void DropOldest();

  std::vector<std::uint8_t> encoded_;  // a step while it is being built
  std::deque<Step> steps_;
  std::size_t done_ = 0;  // steps_[0, done_) are in the document; the rest were undone
  std::size_t step_bytes_ = 0;
};

}  // namespace scn
