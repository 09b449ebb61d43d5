#include "document/scenario_document.h"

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

void ApplyScenario(const ScenarioImage& image, ScenarioDocument& doc, SharedBytes tail) {
  CopyScenario(image, doc);
  doc.tail = std::move(tail);
  doc.MarkSaved();
  doc.history.Restart(doc);
}

}  // namespace scn
