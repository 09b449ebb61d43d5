/*
 * Holds the scenario's records and tail, and sends each edit through the history before the bytes
 * are overwritten. Single and bulk edits compare only the records they replace, while a
 * whole-scenario edit compares two full images. Unsaved changes are found by comparing the current
 * blocks and tail with those kept at the last load, save or merge, not by a flag that edits set.
 */
#include "document/scenario_document.h"

#include <algorithm>
#include <stdexcept>

#include "document/document_image.h"
#include "format/scenario_file.h"

namespace scn {

bool ScenarioDocument::HasUnsavedChanges() const {
  return Loaded() && (ScenarioBlocks(records_) != saved_blocks_ || !SameBytes(tail_, saved_tail_));
}

void ScenarioDocument::MarkSaved() {
  saved_blocks_ = ScenarioBlocks(records_);
  saved_tail_ = tail_;
}

namespace {

std::vector<std::uint8_t> Joined(std::vector<std::uint8_t> blocks, const SharedBytes& tail) {
  const std::span<const std::uint8_t> bytes = BytesOf(tail);
  blocks.insert(blocks.end(), bytes.begin(), bytes.end());
  return blocks;
}

}  // namespace

std::vector<std::uint8_t> ScenarioDocument::SavedFile() const { return Joined(saved_blocks_, saved_tail_); }

std::vector<std::uint8_t> SavedFileContent(const ScenarioDocument& doc) {
  return Joined(ScenarioBlocks(doc.Records()), doc.Tail());
}

bool ScenarioDocument::EditRecord(RecordPlace which, std::span<const std::uint8_t> bytes, std::string step) {
  if (bytes.size() != Block(which.block).record->size) throw std::invalid_argument("an edit of a record is the whole record");
  return EditRecords(which, bytes, std::move(step));
}

bool ScenarioDocument::EditRecords(RecordPlace first, std::span<const std::uint8_t> bytes, std::string step) {
  const FileBlock& block = Block(first.block);
  const std::size_t size = block.record->size;
  // In a block of 8 records, three records from index 6 would need 9 and are refused; ending
  // exactly at the last record is allowed.
  if (bytes.empty() || bytes.size() % size != 0 || first.index + bytes.size() / size > block.count)
    throw std::invalid_argument("an edit of records is whole records of one block");
  // A live view into records_, not a copy: Record must read the old bytes from it before the copy
  // below overwrites them.
  const std::span<std::uint8_t> held =
      BlockBytes(records_, first.block, block.count).subspan(first.index * size, bytes.size());
  const bool recorded = history_.Record(block.RecordOffset(first.index), held, bytes, std::move(step));
  std::copy(bytes.begin(), bytes.end(), held.begin());
  return recorded;
}

bool ScenarioDocument::EditScenario(const ScenarioRecords& records, SharedBytes new_tail, std::string step) {
  // Full images cover all unit slots, so bytes that change in slots above the unit count are
  // undone too.
  std::vector<std::uint8_t> before(kDocumentImageSize), after(kDocumentImageSize);
  CopyDocumentImage(records_, DocumentImage{before.data(), kDocumentImageSize});
  CopyDocumentImage(records, DocumentImage{after.data(), kDocumentImageSize});
  // Takes its own references to both tails, so new_tail can still be moved into the document
  // afterwards.
  const EditHistory::RestChange rest{{{records_.unit_count, tail_}, {records.unit_count, new_tail}}};
  const bool recorded = history_.Record(0, before, after, std::move(step), rest);
  records_ = records;
  tail_ = std::move(new_tail);
  return recorded;
}

// The saved blocks are not touched, so undoing back to the saved content makes HasUnsavedChanges
// false again.
std::optional<std::string> ScenarioDocument::Undo() { return history_.Undo(records_, tail_); }

std::optional<std::string> ScenarioDocument::Redo() { return history_.Redo(records_, tail_); }

void ScenarioDocument::Hold(const ScenarioImage& image, SharedBytes tail) {
  CopyScenario(image, records_);
  tail_ = std::move(tail);
  // Must follow the two assignments above, because it takes the current records and tail as the
  // saved state.
  MarkSaved();
  history_.Restart();
}

}  // namespace scn
