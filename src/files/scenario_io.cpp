/*
 * Loads scenarios from disk and saves them back into existing files. Loading checks the file's
 * kind, reads a bounded number of bytes, stamps them and parses them. Saving locks the file,
 * compares its stamp with the expected one, writes the blocks and takes a new stamp for the next
 * save. Stamps on both paths use the same read limit, so they can be compared. One process-wide
 * observer hears of each successful save.
 */
#include "files/scenario_io.h"

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_overwrite.h"
#include "files/locked_file.h"
#include "files/posix_file.h"

namespace scn {

namespace {

std::function<void(const std::string&)> g_saved_observer;

using posix::FileHandle;
using posix::PlainReason;

std::string Failed(const char* what, int error) {
  return std::string(what) + ": " + PlainReason(error) + ".";
}

// A file that must hold a regular file's bytes: directories, devices and pipes are refused.
std::string NotRegular(const struct stat& st, const char* what) {
  if (S_ISDIR(st.st_mode)) return std::string(what) + ": it is a directory.";
  if (!S_ISREG(st.st_mode)) return std::string(what) + ": it is not a regular file.";
  return {};
}

// A write failure as the editor's boxes tell it: a sentence.
std::string Sentence(const WriteFailure& failure) {
  std::string text = WriteFailureText(failure);
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text + ".";
}

}  // namespace

ParseResult ReadScenarioFile(const std::string& path, FileStamp* stamp) {
  // Without O_NONBLOCK, opening a pipe that has no writer would hang here before NotRegular could
  // refuse it.
  FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!file.Open()) return {std::nullopt, Failed("The file cannot be opened", errno)};
  struct stat st {};
  if (::fstat(file.Get(), &st) != 0) return {std::nullopt, Failed("The file cannot be read", errno)};
  if (std::string refused = NotRegular(st, "The file cannot be loaded"); !refused.empty())
    return {std::nullopt, refused};
  std::vector<std::uint8_t> bytes;
  if (const int e = posix::ReadUpTo(file.Get(), scnfile::kLongestRead, bytes))
    return {std::nullopt, Failed("The file cannot be read", e)};
  // The status from before the read: a change while it read shows as a change at the save.
  if (stamp != nullptr) *stamp = StampFrom(st, bytes);
  return ParseScenario(bytes);
}

SaveResult WriteScenarioFile(const ScenarioRecords& doc, const std::string& path, const FileStamp* expected) {
  SaveResult saved;
  const LockedOpen open = OpenLocked(path);
  if (!open.file) {
    saved.error = Sentence(open.failure);
    return saved;
  }
  // This must follow the lock: checked earlier, another writer that honours the lock could still
  // change the file between the check and the write.
  if (expected != nullptr && StampOf(open.file->Fd(), scnfile::kLongestRead) != *expected) {
    saved.changed = true;
    return saved;
  }
  const std::vector<std::uint8_t> blocks = ScenarioBlocks(doc);
  NewContent content(blocks);
  content.keep_rest = true;
  // The callback holds a reference to the local result, so content must not outlive this call.
  content.written = [&](int fd) { saved.stamp = StampOf(fd, scnfile::kLongestRead); };
  if (const WriteFailure failure = WriteOver(*open.file, content); failure.Failed()) {
    saved.error = Sentence(failure);
    saved.file_touched = failure.FileTouched();
  } else if (g_saved_observer) {
    // The lock is still held while the observer runs, and the path it gets has its links followed.
    g_saved_observer(open.file->Name());
  }
  return saved;
}

void ObserveScenarioSaves(std::function<void(const std::string& path)> observer) {
  // A new observer replaces the previous one, and an empty function turns the notice off.
  g_saved_observer = std::move(observer);
}

}  // namespace scn
