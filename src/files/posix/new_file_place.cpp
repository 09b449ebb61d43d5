#include "files/new_file_place.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/posix/descriptor.h"
#include "system_features.h"

namespace scn {

namespace {

constexpr mode_t kNewFileMode = 0666;  // the umask takes away what the user wants taken

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

int Dir(const TargetFolder& folder) { return posix::Fd(folder.Handle()); }

// From the moment a new file has a name, it is not stale.
int Held(int fd, FileHandle& file) {
  if (fd < 0) return errno;
  file = posix::Handle(fd);
  ::flock(fd, LOCK_EX);
  return 0;
}

// Where a file system has no second names (FAT, the page's files in memory): a look first, then
// the rename. Another program could take the name in between; no file is lost, but it is replaced.
int RenameIfFree(int dir_fd, const char* from, const char* to) {
  struct stat st {};
  if (::fstatat(dir_fd, to, &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  return ::renameat(dir_fd, from, dir_fd, to) == 0 ? 0 : errno;
}

bool NoLinks(int error) { return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == EMLINK; }

}  // namespace

TargetFolder::TargetFolder(const std::string& target_path) : path_(FolderOf(target_path)) {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  handle_ = posix::Handle(fd);
  error_ = fd >= 0 ? 0 : errno;
}

void TargetFolder::Sync() const { ::fsync(Dir(*this)); }  // the name is in place; a failure here loses nothing

std::vector<std::string> TargetFolder::Names() const {
  std::vector<std::string> names;
  const int listing_fd = ::openat(Dir(*this), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing_fd < 0) return names;
  DIR* listing = ::fdopendir(listing_fd);
  if (listing == nullptr) {
    ::close(listing_fd);
    return names;
  }
  while (const dirent* entry = ::readdir(listing)) names.emplace_back(entry->d_name);
  ::closedir(listing);
  return names;
}

int CreateUnnamed([[maybe_unused]] const TargetFolder& folder, [[maybe_unused]] FileHandle& file) {
#if SCN_HAVE_O_TMPFILE
  const int fd = ::openat(Dir(folder), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, kNewFileMode);
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT)) return EOPNOTSUPP;
  return Held(fd, file);
#else
  return EOPNOTSUPP;
#endif
}

int CreateNamed(const TargetFolder& folder, const std::string& name, FileHandle& file) {
  return Held(::openat(Dir(folder), name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, kNewFileMode), file);
}

// Through /proc, else by its descriptor (which needs a privilege).
int NameUnnamed([[maybe_unused]] const TargetFolder& folder, [[maybe_unused]] const FileHandle& file,
                [[maybe_unused]] const std::string& name) {
#if SCN_HAVE_PROC_SELF
  const std::string proc = "/proc/self/fd/" + std::to_string(posix::Fd(file));
  if (::linkat(AT_FDCWD, proc.c_str(), Dir(folder), name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
#endif
#if SCN_HAVE_AT_EMPTY_PATH
  if (::linkat(posix::Fd(file), "", Dir(folder), name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
#endif
  return EOPNOTSUPP;
}

int ReplaceName(const TargetFolder& folder, FileHandle&, const std::string& from, const std::string& to) {
  return ::renameat(Dir(folder), from.c_str(), Dir(folder), to.c_str()) == 0 ? 0 : errno;
}

// A rename that never replaces where the system has one; else a second name, which is never
// given where one is taken, and then the first name taken away.
int TakeFreeName(const TargetFolder& folder, const std::string& from, const std::string& to) {
#if SCN_HAVE_RENAME_NOREPLACE
  if (::renameat2(Dir(folder), from.c_str(), Dir(folder), to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  if (::linkat(Dir(folder), from.c_str(), Dir(folder), to.c_str(), 0) == 0) {
    ::unlinkat(Dir(folder), from.c_str(), 0);
    return 0;
  }
  if (!NoLinks(errno)) return errno;
  return RenameIfFree(Dir(folder), from.c_str(), to.c_str());
}

int RemoveName(const TargetFolder& folder, const std::string& name) {
  return ::unlinkat(Dir(folder), name.c_str(), 0) == 0 ? 0 : errno;
}

bool IsStaleTemporary(const TargetFolder& folder, const std::string& name) {
  const int fd = ::openat(Dir(folder), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  const FileHandle file = posix::Handle(fd);
  struct stat st {};
  if (!file.Open() || ::fstat(fd, &st) != 0) return false;
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
  return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// The owner and group first: a change of owner clears the set-user and set-group bits.
WriteFailure KeepLook(const FileHandle& file, const FileLook& replaced) {
  const int fd = posix::Fd(file);
  if (::fchown(fd, replaced.owner, replaced.group) != 0) {
    const int error = errno;
    struct stat now {};
    const bool same = ::fstat(fd, &now) == 0 && now.st_uid == replaced.owner && now.st_gid == replaced.group;
    if (!same) return {WriteStep::kOwner, error};
  }
  if (::fchmod(fd, static_cast<mode_t>(replaced.permissions)) != 0) return {WriteStep::kPermissions, errno};
  return {};
}

}  // namespace scn
