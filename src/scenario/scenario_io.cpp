/*
 * Loads scenario files and saves them by replacement. Reading opens the path, refuses anything but
 * a regular file, reads a bounded number of bytes and hands them to the parser. Saving resolves
 * links, opens the old file and builds a complete temporary file beside it, which is renamed over
 * the target only after its content is synced and its descriptor closed. Errors travel as errno
 * values from the helpers and become sentences in Failed; an empty string means success.
 */
#include "scenario/scenario_io.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "scenario/posix_file.h"

namespace scn {

namespace {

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
  // With a null buffer realpath allocates the result itself, so it must be released with free. The
  // path is absolute, which is why later code can rely on finding a slash in it.
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) {
    error = errno;
    return false;
  }
  target = real;
  std::free(real);
  return true;
}

// The temporary file of a save: removed again unless it replaced the work file.
class TempFile {
 public:
  explicit TempFile(const std::string& target) {
    // Named after the work file, cut so that the longest name a disk allows still has room.
    constexpr std::size_t kNameRoom = 255 - std::char_traits<char>::length("..XXXXXX");
    const std::size_t slash = target.rfind('/');
    // For /maps/DEMO.SCN this gives /maps/.DEMO.SCN.XXXXXX. Staying in the same folder keeps both
    // names on one file system, which rename requires.
    name_ = target.substr(0, slash + 1) + "." + target.substr(slash + 1, kNameRoom) + ".XXXXXX";
    // mkstemp replaces the X characters inside name_, so name_ then holds the real name for the
    // rename or the cleanup.
    fd_ = ::mkstemp(name_.data());
    error_ = fd_ < 0 ? errno : 0;
    created_ = fd_ >= 0;
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (created_ && !renamed_) ::unlink(name_.c_str());
  }
  int Fd() const { return fd_; }
  int CreateError() const { return error_; }
  int Close() {
    const int result = ::close(fd_);
    // Cleared even when close failed, so the destructor does not close a number that may already
    // belong to another file.
    fd_ = -1;
    return result == 0 || errno == EINTR ? 0 : errno;
  }
  int RenameOver(const std::string& target) {
    if (::rename(name_.c_str(), target.c_str()) != 0) return errno;
    renamed_ = true;
    return 0;
  }

 private:
  std::string name_;
  int fd_ = -1;
  int error_ = 0;
  bool created_ = false;
  bool renamed_ = false;
};

// A file size limit must end the save with an error, not end the program.
class IgnoreFileSizeSignal {
 public:
  // By default SIGXFSZ ends the process. While it is ignored, a write past the limit fails with
  // EFBIG and takes the normal error path; the destructor puts the old handling back.
  IgnoreFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &old_);
  }
  ~IgnoreFileSizeSignal() { ::sigaction(SIGXFSZ, &old_, nullptr); }
  IgnoreFileSizeSignal(const IgnoreFileSizeSignal&) = delete;
  IgnoreFileSizeSignal& operator=(const IgnoreFileSizeSignal&) = delete;

 private:
  struct sigaction old_ {};
};

void SyncDirectoryOf(const std::string& target) {
  const std::string dir = target.substr(0, target.rfind('/') + 1);
  FileHandle handle(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.Open()) ::fsync(handle.Get());  // the rename is done; a failure here loses nothing
}

std::string WriteReplacement(const ScenarioDocument& doc, int original, const struct stat& st,
                             const std::string& target) {
  // The destructor removes the file on each early return below, until RenameOver has succeeded.
  TempFile temp(target);
  if (const int e = temp.CreateError()) return Failed("The new file cannot be made beside it", e);
  IgnoreFileSizeSignal keep_running;
  const std::vector<std::uint8_t> blocks = ScenarioBlocks(doc);
  int e = posix::WriteAll(temp.Fd(), blocks.data(), blocks.size());
  // The blocks fill the start of the file, so their total size is also the offset at which the old
  // file's remaining bytes begin.
  if (e == 0) e = posix::CopyTail(original, static_cast<off_t>(blocks.size()), temp.Fd());
  if (e != 0) return Failed("The new file cannot be written", e);
  // mkstemp makes the file accessible to its owner alone. The mask drops the file type and keeps
  // the permission and special bits.
  if (::fchmod(temp.Fd(), st.st_mode & 07777) != 0)
    return Failed("The file's permissions cannot be kept", errno);
  if (::fchown(temp.Fd(), st.st_uid, st.st_gid) != 0) {
    // Only the owner may give a file away; a file of our own keeps its owner anyway.
  }
  // This must come before the rename, or a crash could leave the work file's name on content that
  // never reached the disk.
  if (::fsync(temp.Fd()) != 0) return Failed("The new file cannot reach the disk", errno);
  if (const int c = temp.Close()) return Failed("The new file cannot be closed", c);
  if (const int r = temp.RenameOver(target)) return Failed("The file cannot be replaced", r);
  SyncDirectoryOf(target);
  return {};
}

}  // namespace

ParseResult ReadScenarioFile(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting on a pipe without a writer, so NotRegular gets the
  // chance to refuse it.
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

std::string WriteScenarioFile(const ScenarioDocument& doc, const std::string& path) {
  std::string target;
  int error = 0;
  if (!ResolveTarget(path, target, error))
    return error == ENOENT ? "The file no longer exists; no new file is made."
                           : Failed("The file cannot be found", error);
  // Only reading is needed for the tail, but asking for write access makes a write-protected file
  // fail here. The rename alone depends on the folder's permissions and could replace it.
  FileHandle original(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!original.Open()) return Failed("The file cannot be opened for writing", errno);
  struct stat st {};
  if (::fstat(original.Get(), &st) != 0) return Failed("The file cannot be read", errno);
  if (std::string refused = NotRegular(st, "The file cannot be saved"); !refused.empty())
    return refused;
  return WriteReplacement(doc, original.Get(), st, target);
}

}  // namespace scn
