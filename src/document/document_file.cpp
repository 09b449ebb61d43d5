// The document's file life: open, save, the file on disk read for a merge.
#include <memory>

#include "document/scenario_document.h"
#include "files/scenario_io.h"

namespace scn {

namespace {

// The five blocks as the document would hold `image`: its records in unit slots above those read
// left at their empty value.
std::vector<std::uint8_t> BlocksAsTheDocumentHolds(const ScenarioImage& image) {
  // Fresh records, not the document's own, so that nothing the document holds in higher unit slots
  // leaks into the blocks.
  auto records = std::make_unique<ScenarioRecords>();
  CopyScenario(image, *records);
  return ScenarioBlocks(*records);
}

}  // namespace

std::vector<std::uint8_t> DiskFile::Joined() const {
  std::vector<std::uint8_t> bytes = blocks;
  const std::span<const std::uint8_t> rest = BytesOf(tail);
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  return bytes;
}

OpenResult ScenarioDocument::Open(const std::string& path) {
  FileStamp stamp;
  std::vector<std::uint8_t> tail_read;
  ParseResult result = ReadScenarioFile(path, &stamp, &tail_read);
  // A failed read leaves here, before the document, its history or its stamp is touched.
  if (!result.scenario) return {std::move(result.error), {}};
  // Hold also marks the new content as saved and restarts the history, so undo cannot reach back
  // into the scenario held before.
  Hold(result.scenario->image, ShareBytes(std::move(tail_read)));
  load_status_ = 0;
  file_name_ = path;
  disk_ = std::move(stamp);
  return {{}, result.scenario->units.report};
}

SaveResult ScenarioDocument::Save(DiskCheck check, const LockWait& wait) {
  // A null stamp tells the writer not to compare the file on disk with the one last loaded or
  // saved.
  SaveResult saved = WriteScenarioFile(SavedFileContent(*this), file_name_,
                                       check == DiskCheck::kUnchangedOnly ? &disk_ : nullptr, wait);
  // After an error or a refused write the stamp and the saved blocks stay as they were, so the
  // document still counts as unsaved and the next save checks against the same stamp.
  if (saved.error.empty() && !saved.changed) {
    disk_ = saved.stamp;
    MarkSaved();
  }
  return saved;
}

// Leaves disk_ alone: the new stamp travels in the DiskFile and becomes the document's only
// through TakeMerge.
std::optional<DiskFile> ScenarioDocument::ReadWorkFile(std::string& error) const {
  DiskFile file;
  std::vector<std::uint8_t> tail_read;
  const ParseResult read = ReadScenarioFile(file_name_, &file.stamp, &tail_read);
  if (!read.scenario) {
    error = read.error;
    return std::nullopt;
  }
  file.blocks = BlocksAsTheDocumentHolds(read.scenario->image);
  file.tail = ShareBytes(std::move(tail_read));
  return file;
}

void ScenarioDocument::TakeMerge(const ScenarioImage& merged, SharedBytes merged_tail, DiskFile disk_file,
                                 std::string step) {
  // Starts from a copy of the current records, so unit slots above those in `merged` keep their
  // bytes and EditScenario can still compare old with new.
  auto records = std::make_unique<ScenarioRecords>(records_);
  CopyScenario(merged, *records);
  EditScenario(*records, std::move(merged_tail), std::move(step));
  saved_blocks_ = std::move(disk_file.blocks);
  saved_tail_ = std::move(disk_file.tail);
  disk_ = std::move(disk_file.stamp);
}

}  // namespace scn
