#include "files/scenario_io.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "files/file_access.h"
#include "files/file_overwrite.h"
#include "files/file_transfer.h"
#include "files/locked_file.h"
#include "files/plain_reason.h"

namespace scn {

namespace {

std::function<void(const std::string&)> g_saved_observer;
std::function<void(const std::string&)> g_use_observer;

void TellUse(const std::string& path) {
  if (g_use_observer) g_use_observer(path);
}

std::string Failed(const char* what, int error) {
  return std::string(what) + ": " + PlainReason(error) + ".";
}

// A file that must hold a regular file's bytes: directories, devices and pipes are refused.
std::string NotRegular(const FileStatus& status, const char* what) {
  if (status.kind == FileKind::kDirectory) return std::string(what) + ": it is a directory.";
  if (status.kind != FileKind::kRegular) return std::string(what) + ": it is not a regular file.";
  return {};
}

// A text as the editor's boxes tell it: a sentence.
std::string Sentence(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text + ".";
}
std::string Sentence(const WriteFailure& failure) { return Sentence(WriteFailureText(failure)); }

// The edits are still in the editor: a file written in part is made whole by the next save.
std::string FileLeft(const WriteFailure& failure) {
  if (!failure.FileTouched()) return "No file on disk was changed.";
  return Sentence(FileLeftText(failure)) + " Save again.";
}

// The bytes past the `units` records: what of them `head` holds, then the rest of the file.
int ReadTail(const FileHandle& file, const FileStatus& status, std::span<const std::uint8_t> head, std::size_t units,
             std::vector<std::uint8_t>& tail) {
  const std::size_t blocks_end = std::min(Block(BlockId::kUnits).RecordOffset(units), head.size());
  tail.assign(head.begin() + static_cast<std::ptrdiff_t>(blocks_end), head.end());
  if (head.size() < scnfile::kLongestRead) return 0;  // the end of the file was reached
  const auto size = static_cast<std::size_t>(status.size);
  return ReadToEnd(file, size > head.size() ? size - head.size() : 0, tail);
}

}  // namespace

ParseResult ReadScenarioFile(const std::string& path, FileStamp* stamp, std::vector<std::uint8_t>* tail) {
  TellUse(path);
  FileHandle file;
  if (const int e = OpenFile(path, OpenFor::kReading, file)) return {std::nullopt, Failed("The file cannot be opened", e)};
  FileStatus status;
  if (const int e = StatusOf(file, status)) return {std::nullopt, Failed("The file cannot be read", e)};
  if (std::string refused = NotRegular(status, "The file cannot be loaded"); !refused.empty())
    return {std::nullopt, refused};
  if (status.size > kLargestScenarioFile)
    return {std::nullopt, "The file cannot be loaded: it is larger than 256 MiB."};
  std::vector<std::uint8_t> bytes;
  if (const int e = ReadUpTo(file, scnfile::kLongestRead, bytes))
    return {std::nullopt, Failed("The file cannot be read", e)};
  // The status from before the read: a change while it read shows as a change at the save.
  if (stamp != nullptr) *stamp = StampFrom(status, bytes);
  ParseResult result = ParseScenario(bytes);
  if (result.scenario && tail != nullptr) {
    if (const int e = ReadTail(file, status, bytes, result.scenario->image.units.size(), *tail))
      return {std::nullopt, Failed("The file cannot be read", e)};
  }
  return result;
}

SaveResult WriteScenarioFile(std::span<const std::uint8_t> bytes, const std::string& path,
                             const FileStamp* expected, const LockWait& wait) {
  SaveResult saved;
  TellUse(path);
  const LockedOpen open = OpenLocked(path, wait);
  if (!open.file) {
    saved.error = Sentence(open.failure);
    saved.file_left = FileLeft(open.failure);
    return saved;
  }
  if (expected != nullptr && StampOf(open.file->File(), scnfile::kLongestRead) != *expected) {
    saved.changed = true;
    return saved;
  }
  NewContent content(bytes);
  content.written = [&](const FileHandle& file) { saved.stamp = StampOf(file, scnfile::kLongestRead); };
  if (const WriteFailure failure = WriteOver(*open.file, content); failure.Failed()) {
    saved.error = Sentence(failure);
    saved.file_left = FileLeft(failure);
  } else if (g_saved_observer) {
    g_saved_observer(open.file->Name());
  }
  return saved;
}

void ObserveScenarioSaves(std::function<void(const std::string& path)> observer) {
  // A new observer replaces the previous one, and an empty function turns the notice off.
  g_saved_observer = std::move(observer);
}

void ObserveScenarioFileUse(std::function<void(const std::string& path)> observer) {
  g_use_observer = std::move(observer);
}

}  // namespace scn
