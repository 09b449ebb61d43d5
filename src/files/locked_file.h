#pragma once
#include <memory>
#include <string>
#include <sys/stat.h>

#include "files/file_lock.h"
#include "files/posix_file.h"
#include "files/write_failure.h"

namespace scn {

// The name a path stands for once the symbolic links of its last part are followed, also when
// the last link names a file that does not exist yet; 0 or the errno.
int FinalName(const std::string& path, std::string& name);

// Whether two statuses are of one file (one device, one inode).
bool SameFile(const struct stat& a, const struct stat& b);

// An existing regular file open for reading and writing, its write lock (file_lock.h) held for
// as long as this lives: what a program reads in order to change it and then writes back.
class LockedFile {
 public:
  LockedFile(std::string name, posix::FileHandle fd, const struct stat& status)
      : name_(std::move(name)), fd_(std::move(fd)), status_(status) {}
  const std::string& Name() const { return name_; }  // the file itself, links followed
  int Fd() const { return fd_.Get(); }
  const struct stat& Status() const { return status_; }

 private:
  std::string name_;
  posix::FileHandle fd_;
  struct stat status_;
};

struct LockedOpen {
  std::unique_ptr<LockedFile> file;  // else the failure: kGone when there is no such file
  WriteFailure failure;
  std::string name;  // the name the path stands for, links followed, also where it names no file
};

// Opens and locks the file `path` names, waiting for other writers at most the patience in all
// (`wait` passes the time). A file that another writer replaced while this one waited for its
// lock is opened again, so the lock held is always that of the file now named.
LockedOpen OpenLocked(const std::string& path, const LockWait& wait = {});

}  // namespace scn
