/*
 * Keeps undo and redo as compact byte differences instead of copies of the document. Record
 * compares the bytes before and after a change, encodes the differing runs into a reused buffer,
 * and Push stores them as a step. Undo and Redo move done_ along the steps and let Apply write one
 * side of each run back through DocumentByte. Since a step holds only differences, steps must be
 * applied in strict order, onto the very state they were recorded from.
 */
#include "document/edit_history.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "document/document_image.h"
#include "format/scenario_file.h"

namespace scn {

namespace {
// Two runs this close become one: a run's head costs about as much as two unchanged bytes
// carried along (before and after).
constexpr std::size_t kMergeGap = 1;

// Writes seven bits a byte, lowest first, with the high bit set on every byte but the last: 300
// becomes 0xAC 0x02.
void PutNumber(std::vector<std::uint8_t>& out, std::size_t n) {
  while (n >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(n | 0x80));
    n >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(n));
}

// Reads back one number from PutNumber and leaves `at` on the byte after it. The first byte with a
// clear high bit ends it, so `at` must stand at the start of a number.
std::size_t TakeNumber(const std::uint8_t*& at) {
  std::size_t n = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint8_t b = *at++;
    n |= static_cast<std::size_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) return n;
  }
}

// The first offset from `from` on where the two images differ; `size` when they do not.
std::size_t NextDifference(const std::uint8_t* a, const std::uint8_t* b, std::size_t from,
                           std::size_t size) {
  // Equal stretches are skipped 64 bytes at a time; the byte loop then finds the exact place, or
  // covers a remainder shorter than a block.
  constexpr std::size_t kBlock = 64;
  while (from + kBlock <= size && std::memcmp(a + from, b + from, kBlock) == 0) from += kBlock;
  while (from < size && a[from] == b[from]) ++from;
  return from;
}

// Every run where `before` and `after` differ, as the step's byte runs; the two are the image's
// bytes from `base` on.
void EncodeChanges(const std::uint8_t* before, const std::uint8_t* after, std::size_t size,
                   std::vector<std::uint8_t>& out, std::size_t base = 0) {
  out.clear();
  std::size_t previous_end = 0;  // in the image
  for (std::size_t start = NextDifference(before, after, 0, size); start < size;) {
    std::size_t end = start + 1;
    for (;;) {
      const std::size_t next = NextDifference(before, after, end, size);
      // With differences at 10 and 12 the gap is one byte, so a single run covers 10 to 12 and
      // carries the unchanged byte 11. A difference at 13 instead would start a run of its own.
      if (next >= size || next - end > kMergeGap) {
        // The first gap counts from the start of the image, later ones from the end of the run
        // before. With base 100 and runs at 10 to 12 and at 20, the gaps are 110 and 7.
        PutNumber(out, base + start - previous_end);
        PutNumber(out, end - start);
        out.insert(out.end(), before + start, before + end);
        out.insert(out.end(), after + start, after + end);
        previous_end = base + end;
        start = next;
        break;
      }
      end = next + 1;
    }
  }
}

}  // namespace

// Push adds this figure and later subtracts it again, so a step must not change while it is in
// steps_, or step_bytes_ drifts.
std::size_t EditHistory::Step::Bytes() const {
  std::size_t bytes = sizeof(Step) + name.capacity() + runs.capacity();
  if (rest) bytes += BytesOf((*rest)[0].tail).size() + BytesOf((*rest)[1].tail).size();
  return bytes;
}

void EditHistory::Restart() {
  steps_.clear();
  done_ = 0;
  step_bytes_ = 0;
}

bool EditHistory::Record(std::size_t offset, std::span<const std::uint8_t> before,
                         std::span<const std::uint8_t> after, std::string name,
                         const std::optional<RestChange>& rest) {
  if (before.size() != after.size()) throw std::invalid_argument("a step's bytes before and after differ in length");
  EncodeChanges(before.data(), after.data(), after.size(), encoded_, offset);
  // An unchanged rest is not stored, so an edit that leaves the tail alone is not charged for its
  // size.
  const bool rest_changed = rest && !((*rest)[0] == (*rest)[1]);
  if (encoded_.empty() && !rest_changed) return false;
  Push(std::move(name), rest_changed ? rest : std::nullopt);
  return true;
}

void EditHistory::Push(std::string name, std::optional<RestChange> rest) {
  // The undone steps go first: they were recorded from a state that the new change replaces, so
  // redoing them would no longer fit.
  while (steps_.size() > done_) {
    step_bytes_ -= steps_.back().Bytes();
    steps_.pop_back();
  }
  steps_.push_back(Step{std::move(name), encoded_, std::move(rest)});
  step_bytes_ += steps_.back().Bytes();
  ++done_;
  while (steps_.size() > kMaxSteps || step_bytes_ > kMaxBytes) DropOldest();
}

// Called only from Push, when no undone step is left, so the front step is counted in done_ and
// both shrink together.
void EditHistory::DropOldest() {
  step_bytes_ -= steps_.front().Bytes();
  steps_.pop_front();
  --done_;
}

std::optional<std::string> EditHistory::Undo(ScenarioRecords& records, SharedBytes& tail) {
  if (done_ == 0) return std::nullopt;
  // The step stays in steps_ after done_ moves below it, which is what lets Redo find it again.
  const Step& step = steps_[--done_];
  Apply(step, Side::kBefore, records, tail);
  return step.name;
}

std::optional<std::string> EditHistory::Redo(ScenarioRecords& records, SharedBytes& tail) {
  if (done_ == steps_.size()) return std::nullopt;
  const Step& step = steps_[done_++];
  Apply(step, Side::kAfter, records, tail);
  return step.name;
}

void EditHistory::Apply(const Step& step, Side side, ScenarioRecords& records, SharedBytes& tail) {
  if (step.rest) {
    const Rest& rest = (*step.rest)[side == Side::kBefore ? 0 : 1];
    records.unit_count = rest.unit_count;
    tail = rest.tail;
  }
  const std::uint8_t* at = step.runs.data();
  const std::uint8_t* const end = at + step.runs.size();
  std::size_t offset = 0;
  while (at < end) {
    offset += TakeNumber(at);
    const std::size_t length = TakeNumber(at);
    // A run's old bytes come first and its new bytes directly after, so the new ones start
    // `length` further on.
    const std::uint8_t* values = side == Side::kBefore ? at : at + length;
    for (std::size_t i = 0; i < length; ++i) DocumentByte(records, offset + i) = values[i];
    offset += length;
    // Passes both copies of the values, whichever was used, to reach the next run's gap.
    at += 2 * length;
  }
}

std::size_t EditHistory::MemoryBytes() const {
  return sizeof(*this) + encoded_.capacity() + step_bytes_;
}

}  // namespace scn
