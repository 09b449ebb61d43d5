#include "files/file_replacement.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include "files/pending_temporary.h"
#include "files/posix_file.h"

namespace scn {

namespace {

using posix::FileHandle;
using posix::SignalsHeld;

bool g_named_only = false;

constexpr std::size_t kLongestName = 255;
constexpr std::string_view kTemporaryMark = ".saving-";
constexpr std::size_t kSuffixLength = 6;
constexpr int kNameTries = 100;
constexpr mode_t kNewFileMode = 0666;  // the umask takes away what the user wants taken

// A temporary file's name that could not be linked, so a named temporary must be tried.
constexpr int kCannotLinkUnnamed = -1;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Random bytes without waiting for the system's pool (the page has getentropy alone).
bool Noise(unsigned char* bytes, std::size_t size) {
#ifdef __EMSCRIPTEN__
  return ::getentropy(bytes, size) == 0;
#else
  return ::getrandom(bytes, size, GRND_NONBLOCK) == static_cast<ssize_t>(size);
#endif
}

std::string RandomSuffix() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char noise[kSuffixLength] = {};
  if (!Noise(noise, sizeof noise)) {
    static unsigned counter = static_cast<unsigned>(::getpid());
    for (unsigned char& n : noise) n = static_cast<unsigned char>(counter = counter * 1103515245u + 12345u);
  }
  std::string suffix;
  for (unsigned char n : noise) suffix += kLetters[n % (sizeof kLetters - 1)];
  return suffix;
}

bool IsSuffix(std::string_view text) {
  if (text.size() != kSuffixLength) return false;
  for (char c : text)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// A temporary of ours that no living save holds (each save keeps a lock on its own).
bool IsStale(int dir_fd, const char* name) {
  FileHandle file(::openat(dir_fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat st {};
  if (!file.Open() || ::fstat(file.Get(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
  return ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0;
}

void RemoveStaleTemporaries(int dir_fd, const std::string& prefix) {
  const int listing_fd = ::openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing_fd < 0) return;
  DIR* listing = ::fdopendir(listing_fd);
  if (listing == nullptr) {
    ::close(listing_fd);
    return;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name.starts_with(prefix) && IsSuffix(name.substr(prefix.size())) && IsStale(dir_fd, entry->d_name))
      ::unlinkat(dir_fd, entry->d_name, 0);
  }
  ::closedir(listing);
}

#ifdef RENAME_NOREPLACE
int RenameNoReplace(int dir_fd, const char* from, const char* to) {
  return ::renameat2(dir_fd, from, dir_fd, to, RENAME_NOREPLACE);
}
#else
// The page's in-memory files have neither that rename nor links, and no other program writes
// beside the editor there: a look first, then the rename, is as good.
int RenameNoReplace(int dir_fd, const char* from, const char* to) {
  struct stat st {};
  if (::fstatat(dir_fd, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::renameat(dir_fd, from, dir_fd, to);
}
#endif

// The folder of the target, open for the *at calls and the final flush.
class Folder {
 public:
  explicit Folder(const std::string& path)
      : fd_(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    error_ = fd_.Open() ? 0 : errno;
  }
  int Fd() const { return fd_.Get(); }
  int Error() const { return error_; }
  void Sync() const { ::fsync(fd_.Get()); }  // the name is in place; a failure here loses nothing

 private:
  FileHandle fd_;
  int error_ = 0;
};

// The new content before it has the target's name: unnamed (O_TMPFILE), or named and hidden,
// removed again unless it became the target.
class Temporary {
 public:
  Temporary(const Folder& folder, std::string prefix) : dir_fd_(folder.Fd()), prefix_(std::move(prefix)) {}
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) {
      SignalsHeld held;
      ::unlinkat(dir_fd_, name_.c_str(), 0);
      ClearPendingTemporary();
    }
  }
  int Fd() const { return fd_; }

  int OpenUnnamed() {
    fd_ = ::openat(dir_fd_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, kNewFileMode);
    if (fd_ < 0) return errno;
    ::flock(fd_, LOCK_EX);  // from the moment it has a name, it is not stale
    return 0;
  }

  int OpenNamed() {
    for (int tries = 0; tries < kNameTries; ++tries) {
      const std::string name = prefix_ + RandomSuffix();
      SignalsHeld held;
      const int fd = ::openat(dir_fd_, name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, kNewFileMode);
      if (fd < 0 && errno == EEXIST) continue;
      if (fd < 0) return errno;
      fd_ = fd;
      ::flock(fd, LOCK_EX);
      Named(name);
      return 0;
    }
    return EEXIST;
  }

  // Gives the content the target's name; the old file, if any, goes in the same step.
  int Publish(const std::string& target_name, WriteMode mode) {
    SignalsHeld held;  // no handler runs between the link and the rename
    if (mode == WriteMode::kCreateOnly) return PublishNew(target_name);
    if (name_.empty()) {
      if (const int e = LinkUnnamed()) return e;
    }
    if (::renameat(dir_fd_, name_.c_str(), dir_fd_, target_name.c_str()) != 0) return errno;
    Unnamed();
    return 0;
  }

 private:
  void Named(const std::string& name) {
    name_ = name;
    RegisterPendingTemporary(dir_fd_, name_.c_str());
  }
  void Unnamed() {
    name_.clear();
    ClearPendingTemporary();
  }

  // Links the unnamed file to `name` in the folder: through /proc, else by its descriptor
  // (which needs a privilege).
  int LinkAs(const std::string& name) {
    const std::string proc = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, proc.c_str(), dir_fd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno == EEXIST) return EEXIST;
    if (::linkat(fd_, "", dir_fd_, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    return errno == EEXIST ? EEXIST : kCannotLinkUnnamed;
  }

  int LinkUnnamed() {
    for (int tries = 0; tries < kNameTries; ++tries) {
      const std::string name = prefix_ + RandomSuffix();
      const int e = LinkAs(name);
      if (e == EEXIST) continue;
      if (e == 0) Named(name);
      return e;
    }
    return EEXIST;
  }

  int PublishNew(const std::string& target_name) {
    if (name_.empty()) return LinkAs(target_name);
    if (RenameNoReplace(dir_fd_, name_.c_str(), target_name.c_str()) == 0) {
      Unnamed();
      return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without that rename: a second name, then the temporary one taken away.
    if (::linkat(dir_fd_, name_.c_str(), dir_fd_, target_name.c_str(), 0) != 0) return errno;
    return 0;  // the destructor removes the temporary name
  }

  int dir_fd_;
  std::string prefix_;
  int fd_ = -1;
  std::string name_;  // while it has a hidden name of its own
};

// The replaced file's owner and group, then its permission bits (a change of owner clears the
// set-user and set-group bits, so they come after).
WriteFailure TakeLook(int fd, const NewFile& file) {
  if (file.replaced == nullptr) return {};
  const struct stat& old = *file.replaced;
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    const int error = errno;
    struct stat now {};
    const bool same = ::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid;
    if (!same) return {WriteStep::kOwner, error};
  }
  if (::fchmod(fd, old.st_mode & 07777) != 0) return {WriteStep::kPermissions, errno};
  return {};
}

WriteFailure FillAndPublish(Temporary& temp, const NewFile& file, bool* cannot_link) {
  if (WriteFailure r = TakeLook(temp.Fd(), file); r.Failed()) return r;
  if (const int e = file.fill(temp.Fd())) return {WriteStep::kWrite, e};
  if (::fsync(temp.Fd()) != 0) return {WriteStep::kSync, errno};
  if (file.made) file.made(temp.Fd());
  const int e = temp.Publish(NameOf(file.path), file.mode);
  if (e == kCannotLinkUnnamed) *cannot_link = true;
  if (e == EEXIST && file.mode == WriteMode::kCreateOnly) return {WriteStep::kExists, e};
  if (e != 0) return {WriteStep::kName, e};
  return {};
}

// Where an unnamed file cannot be made, a named one may still be.
bool UnnamedUnsupported(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOENT;
}

}  // namespace

std::string TemporaryPrefix(const std::string& target_name) {
  const std::size_t room = kLongestName - 1 - kTemporaryMark.size() - kSuffixLength;
  return "." + target_name.substr(0, room) + std::string(kTemporaryMark);
}

void UseNamedTemporariesOnly(bool only_named) { g_named_only = only_named; }

WriteFailure PutNewFile(const NewFile& file) {
  const Folder folder(file.path);
  if (folder.Error()) return {WriteStep::kFolder, folder.Error()};
  const std::string prefix = TemporaryPrefix(NameOf(file.path));
  RemoveStaleTemporaries(folder.Fd(), prefix);
  posix::FileSizeSignalIgnored keep_running;
  if (!g_named_only) {
    Temporary unnamed(folder, prefix);
    const int e = unnamed.OpenUnnamed();
    if (e != 0 && !UnnamedUnsupported(e)) return {WriteStep::kCreate, e};
    if (e == 0) {
      bool cannot_link = false;
      WriteFailure r = FillAndPublish(unnamed, file, &cannot_link);
      if (!cannot_link) {
        if (!r.Failed()) folder.Sync();
        return r;
      }
    }
  }
  Temporary named(folder, prefix);
  if (const int e = named.OpenNamed()) return {WriteStep::kCreate, e};
  bool cannot_link = false;
  WriteFailure r = FillAndPublish(named, file, &cannot_link);
  if (!r.Failed()) folder.Sync();
  return r;
}

}  // namespace scn
