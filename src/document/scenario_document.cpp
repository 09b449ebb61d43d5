#include "document/scenario_document.h"

#include <algorithm>
#include <stdexcept>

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
  const std::span<std::uint8_t> record = RecordBytes(*this, which.block, which.index);
  if (bytes.size() != record.size()) throw std::invalid_argument("an edit of a record is the whole record");
  const bool recorded = history.RecordEdit(Block(which.block).RecordOffset(which.index), bytes, std::move(step));
  std::copy(bytes.begin(), bytes.end(), record.begin());
  return recorded;
}

void ApplyScenario(const ScenarioImage& image, ScenarioDocument& doc, SharedBytes tail) {
  CopyScenario(image, doc);
  doc.tail = std::move(tail);
  doc.MarkSaved();
  doc.history.Restart(doc);
}

}  // namespace scn
