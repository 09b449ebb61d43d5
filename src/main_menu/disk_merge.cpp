/*
 * Merges the work file as it now stands on disk into the open document. The last saved content is
 * the common base, and the document and the disk file are the two sides. The merged bytes must
 * parse as a scenario before the document takes them; conflicts are listed afterwards.
 */
#include "main_menu/disk_merge.h"

#include <string>
#include <vector>

#include "format/merge_conflict_text.h"
#include "format/scenario_merge.h"
#include "format/text/file_name_text.h"
#include "main_menu/merge_conflicts_box.h"
#include "screen/message_box.h"
#include "screen/text_fit.h"

namespace scn {

namespace {

std::string ChangesTakenNote(std::size_t n) {
  return "Merged " + std::to_string(n) + (n == 1 ? " change" : " changes") + " from the file on disk";
}

void ShowCannotMerge(App& app, const std::string& reason) {
  ShowMessageBox(app, ErrorBox({"Cannot merge the file on disk",
                                FitKeepingEnd(FileNameText(app.doc.FileName()), kErrorBoxLineWidth), reason,
                                "Nothing was changed."}));
}

}  // namespace

void MergeFileOnDisk(App& app) {
  std::string why;
  std::optional<DiskFile> theirs = app.doc.ReadWorkFile(why);
  // This failure and the one after parsing both return before TakeMerge, which is what the box's
  // last line relies on.
  if (!theirs) return ShowCannotMerge(app, why);
  const std::vector<std::uint8_t> base = app.doc.SavedFile(), ours = SavedFileContent(app.doc),
                                  their_file = theirs->Joined();
  const ScenarioMerge merge = MergeScenarios({base, ours, their_file});
  const ParseResult merged = ParseScenario(merge.bytes);
  if (!merged.scenario) return ShowCannotMerge(app, merged.error);

  const std::size_t held = merged.scenario->image.units.size();
  // Records count from 0, so with 3 units held RecordOffset(3) is the first byte after them; all
  // from there on is the tail.
  SharedBytes merged_tail = ShareBytes(
      {merge.bytes.begin() + static_cast<std::ptrdiff_t>(Block(BlockId::kUnits).RecordOffset(held)),
       merge.bytes.end()});
  // `theirs` is given away here, so its joined bytes had to be taken earlier.
  app.doc.TakeMerge(merged.scenario->image, std::move(merged_tail), std::move(*theirs), "Merge of the file on disk");
  // The document already holds the merge at this point, so the box only reports.
  if (!merge.conflicts.empty()) {
    std::vector<std::string> lines;
    for (const MergeConflict& c : merge.conflicts) lines.push_back(ConflictLine(c));
    ShowMergeConflicts(app, lines);
  }
  app.history_note = ChangesTakenNote(merge.changes_taken);
}

}  // namespace scn
