#include "document/scenario_document.h"

#include <algorithm>
#include <stdexcept>

#include "document/document_image.h"
#include "format/scenario_file.h"

namespace scn {

bool ScenarioDocument::HasUnsavedChanges() const {
  return Loaded() && (ScenarioBlocks(*this) != saved_blocks || !SameBytes(tail, saved_tail));
}

void ScenarioDocument::MarkSaved() {
  saved_blocks = ScenarioBlocks(*this);
  saved_tail = tail;
}

namespace {

std::vector<std::uint8_t> Joined(std::vector<std::uint8_t> blocks, const SharedBytes& tail) {
  const std::span<const std::uint8_t> bytes = BytesOf(tail);
  blocks.insert(blocks.end(), bytes.begin(), bytes.end());
  return blocks;
}

}  // namespace

std::vector<std::uint8_t> ScenarioDocument::SavedFile() const { return Joined(saved_blocks, saved_tail); }

std::vector<std::uint8_t> SavedFileContent(const ScenarioDocument& doc) { return Joined(ScenarioBlocks(doc), doc.tail); }

bool ScenarioDocument::EditRecord(RecordPlace which, std::span<const std::uint8_t> bytes, std::string step) {
  if (bytes.size() != Block(which.block).record->size) throw std::invalid_argument("an edit of a record is the whole record");
  return EditRecords(which, bytes, std::move(step));
}

bool ScenarioDocument::EditRecords(RecordPlace first, std::span<const std::uint8_t> bytes, std::string step) {
  const FileBlock& block = Block(first.block);
  const std::size_t size = block.record->size;
  if (bytes.empty() || bytes.size() % size != 0 || first.index + bytes.size() / size > block.count)
    throw std::invalid_argument("an edit of records is whole records of one block");
  const std::span<std::uint8_t> held =
      BlockBytes(*this, first.block, block.count).subspan(first.index * size, bytes.size());
  const bool recorded = history.Record(block.RecordOffset(first.index), held, bytes, std::move(step));
  std::copy(bytes.begin(), bytes.end(), held.begin());
  return recorded;
}

bool ScenarioDocument::EditScenario(const ScenarioRecords& records, SharedBytes new_tail, std::string step) {
  std::vector<std::uint8_t> before(kDocumentImageSize), after(kDocumentImageSize);
  CopyDocumentImage(*this, DocumentImage{before.data(), kDocumentImageSize});
  CopyDocumentImage(records, DocumentImage{after.data(), kDocumentImageSize});
  const EditHistory::RestChange rest{{{unit_count, tail}, {records.unit_count, new_tail}}};
  const bool recorded = history.Record(0, before, after, std::move(step), rest);
  static_cast<ScenarioRecords&>(*this) = records;
  tail = std::move(new_tail);
  return recorded;
}

void ApplyScenario(const ScenarioImage& image, ScenarioDocument& doc, SharedBytes tail) {
  CopyScenario(image, doc);
  doc.tail = std::move(tail);
  doc.MarkSaved();
  doc.history.Restart();
}

}  // namespace scn
