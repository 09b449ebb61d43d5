#include "main_menu/disk_merge.h"

#include <string>
#include <vector>

#include "files/scenario_io.h"
#include "format/merge_conflict_text.h"
#include "format/scenario_merge.h"
#include "format/text/file_name_text.h"
#include "main_menu/merge_conflicts_box.h"
#include "screen/message_box.h"
#include "screen/text_fit.h"

namespace scn {

namespace {

// A scenario file as the document holds one: its blocks up to the records a load reads, and the
// bytes after them.
struct FileAsDocument {
  std::vector<std::uint8_t> blocks;
  SharedBytes tail;
};

FileAsDocument CutLikeTheDocument(const ScenarioImage& image, std::vector<std::uint8_t> tail) {
  auto records = std::make_unique<ScenarioRecords>();
  CopyScenario(image, *records);
  return {ScenarioBlocks(*records), ShareBytes(std::move(tail))};
}

std::vector<std::uint8_t> Joined(const FileAsDocument& file) {
  std::vector<std::uint8_t> bytes = file.blocks;
  bytes.insert(bytes.end(), file.tail->begin(), file.tail->end());
  return bytes;
}

std::string ChangesTakenNote(std::size_t n) {
  return "Merged " + std::to_string(n) + (n == 1 ? " change" : " changes") + " from the file on disk";
}

void ShowCannotMerge(App& app, const std::string& reason) {
  ShowMessageBox(app, ErrorBox({"Cannot merge the file on disk",
                                FitKeepingEnd(FileNameText(app.doc.file_name), kErrorBoxLineWidth), reason,
                                "Nothing was changed."}));
}

}  // namespace

void MergeFileOnDisk(App& app) {
  FileStamp stamp;
  std::vector<std::uint8_t> their_tail;
  const ParseResult read = ReadScenarioFile(app.doc.file_name, &stamp, &their_tail);
  if (!read.scenario) return ShowCannotMerge(app, read.error);
  const FileAsDocument theirs = CutLikeTheDocument(read.scenario->image, std::move(their_tail));
  const std::vector<std::uint8_t> base = app.doc.SavedFile(), ours = SavedFileContent(app.doc),
                                  their_file = Joined(theirs);
  const ScenarioMerge merge = MergeScenarios({base, ours, their_file});
  const ParseResult merged = ParseScenario(merge.bytes);
  if (!merged.scenario) return ShowCannotMerge(app, merged.error);

  const std::size_t held = merged.scenario->image.units.size();
  CopyScenario(merged.scenario->image, app.doc);
  app.doc.tail = ShareBytes({merge.bytes.begin() + static_cast<std::ptrdiff_t>(
                                                       Block(BlockId::kUnits).RecordOffset(held)),
                             merge.bytes.end()});
  app.doc.history.Record(app.doc, "Merge of the file on disk");
  app.doc.saved_blocks = theirs.blocks;
  app.doc.saved_tail = theirs.tail;
  app.doc.disk = std::move(stamp);
  if (!merge.conflicts.empty()) {
    std::vector<std::string> lines;
    for (const MergeConflict& c : merge.conflicts) lines.push_back(ConflictLine(c));
    ShowMergeConflicts(app, lines);
  }
  app.history_note = ChangesTakenNote(merge.changes_taken);
}

}  // namespace scn
