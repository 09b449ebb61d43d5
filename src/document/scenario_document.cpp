#include "document/scenario_document.h"

#include "format/scenario_file.h"

namespace scn {

bool ScenarioDocument::HasUnsavedChanges() const {
  return Loaded() && ScenarioBlocks(*this) != saved_blocks;
}

void ScenarioDocument::MarkSaved() { saved_blocks = ScenarioBlocks(*this); }

std::vector<std::uint8_t> SavedFileContent(const ScenarioDocument& doc) {
  std::vector<std::uint8_t> content = ScenarioBlocks(doc);
  content.insert(content.end(), doc.tail.begin(), doc.tail.end());
  return content;
}

void ApplyScenario(const ScenarioImage& image, ScenarioDocument& doc) {
  CopyScenario(image, doc);
  doc.MarkSaved();
  doc.history.Restart(doc);
}

}  // namespace scn
