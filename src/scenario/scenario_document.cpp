/*
 * Finds unsaved changes by comparing the document's current blocks with a stored snapshot, so an
 * edit reverted to the same bytes no longer counts.
 */
#include "scenario/scenario_document.h"

#include "scenario/scenario_file.h"

namespace scn {

bool ScenarioDocument::HasUnsavedChanges() const {
  return Loaded() && ScenarioBlocks(*this) != saved_blocks;
}

void ScenarioDocument::MarkSaved() { saved_blocks = ScenarioBlocks(*this); }

}  // namespace scn
