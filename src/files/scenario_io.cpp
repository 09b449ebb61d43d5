#include "files/scenario_io.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_replacement.h"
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

// The file a path finally names, all symbolic links followed.
bool ResolveTarget(const std::string& path, std::string& target, int& error) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) {
    error = errno;
    return false;
  }
  target = real;
  std::free(real);
  return true;
}

// The three files a rename would harm are written in place instead, from offset 0 and without
// truncating: one with more names than one (the other names would keep the old scenario), one
// in a folder where no new file can be made, and one whose owner or group a new file cannot be
// given.
bool RenameWouldSplitLinks(const struct stat& st) { return st.st_nlink > 1; }
bool RenameImpossible(const NewFileResult& r) {
  if (r.step == NewFileStep::kOwner) return true;
  return r.step == NewFileStep::kCreate && (r.error == EACCES || r.error == EPERM || r.error == EROFS);
}

SaveResult WriteInPlace(int original, const std::vector<std::uint8_t>& blocks) {
  posix::FileSizeSignalIgnored keep_running;
  if (const int e = posix::WriteAllAt(original, blocks.data(), blocks.size(), 0))
    return {Failed("The file cannot be written", e), true};
  if (::fsync(original) != 0) return {Failed("The file cannot reach the disk", errno), true};
  return {};
}

SaveResult Explained(const NewFileResult& r) {
  switch (r.step) {
    case NewFileStep::kDone: return {};
    case NewFileStep::kFolder: return {Failed("Its folder cannot be opened", r.error)};
    case NewFileStep::kCreate: return {Failed("The new file cannot be made beside it", r.error)};
    case NewFileStep::kOwner: return {Failed("The file's owner cannot be kept", r.error)};
    case NewFileStep::kPermissions: return {Failed("The file's permissions cannot be kept", r.error)};
    case NewFileStep::kWrite: return {Failed("The new file cannot be written", r.error)};
    case NewFileStep::kSync: return {Failed("The new file cannot reach the disk", r.error)};
    case NewFileStep::kName: return {Failed("The file cannot be replaced", r.error)};
  }
  return {Failed("The file cannot be saved", r.error)};
}

SaveResult WriteReplacement(const ScenarioRecords& doc, int original, const struct stat& st,
                            const std::string& target) {
  const std::vector<std::uint8_t> blocks = ScenarioBlocks(doc);
  if (RenameWouldSplitLinks(st)) return WriteInPlace(original, blocks);
  const NewFile file{.path = target,
                     .replaced = &st,
                     .owner_must_stay = true,
                     .fill = [&](int fd) {
                       const int e = posix::WriteAll(fd, blocks.data(), blocks.size());
                       return e != 0 ? e : posix::CopyTail(original, static_cast<off_t>(blocks.size()), fd);
                     }};
  const NewFileResult result = PutNewFile(file);
  if (RenameImpossible(result)) return WriteInPlace(original, blocks);
  return Explained(result);
}

}  // namespace

ParseResult ReadScenarioFile(const std::string& path) {
  FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!file.Open()) return {std::nullopt, Failed("The file cannot be opened", errno)};
  struct stat st {};
  if (::fstat(file.Get(), &st) != 0) return {std::nullopt, Failed("The file cannot be read", errno)};
  if (std::string refused = NotRegular(st, "The file cannot be loaded"); !refused.empty())
    return {std::nullopt, refused};
  std::vector<std::uint8_t> bytes;
  if (const int e = posix::ReadUpTo(file.Get(), scnfile::kLongestRead, bytes))
    return {std::nullopt, Failed("The file cannot be read", e)};
  return ParseScenario(bytes);
}

SaveResult WriteScenarioFile(const ScenarioRecords& doc, const std::string& path) {
  std::string target;
  int error = 0;
  if (!ResolveTarget(path, target, error))
    return {error == ENOENT ? "The file no longer exists; no new file is made."
                            : Failed("The file cannot be found", error)};
  FileHandle original(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!original.Open()) return {Failed("The file cannot be opened for writing", errno)};
  struct stat st {};
  if (::fstat(original.Get(), &st) != 0) return {Failed("The file cannot be read", errno)};
  if (std::string refused = NotRegular(st, "The file cannot be saved"); !refused.empty())
    return {refused};
  SaveResult saved = WriteReplacement(doc, original.Get(), st, target);
  if (saved.error.empty() && g_saved_observer) g_saved_observer(target);
  return saved;
}

void ObserveScenarioSaves(std::function<void(const std::string& path)> observer) {
  g_saved_observer = std::move(observer);
}

}  // namespace scn
