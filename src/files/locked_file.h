#pragma once
// The platform gives: ReadSymbolicLink; opening and locking are file_access.h's and file_lock.h's.
#include <memory>
#include <string>

#include "files/file_handle.h"
#include "files/file_lock.h"
#include "files/file_status.h"
#include "files/write_failure.h"

namespace scn {

// The target of the symbolic link `path`, as the link holds it; 0 or the errno.
int ReadSymbolicLink(const std::string& path, std::string& target);

// The name a path stands for once the symbolic links of its last part are followed, also when
// the last link names a file that does not exist yet; 0 or the errno.
int FinalName(const std::string& path, std::string& name);

// An existing regular file open for reading and writing, its write lock (file_lock.h) held for
// as long as this lives: what a program reads in order to change it and then writes back.
class LockedFile {
 public:
  LockedFile(std::string name, FileHandle file, const FileStatus& status)
      : name_(std::move(name)), file_(std::move(file)), status_(status) {}
  const std::string& Name() const { return name_; }  // the file itself, links followed
  const FileHandle& File() const { return file_; }
  const FileStatus& Status() const { return status_; }

 private:
  std::string name_;
  FileHandle file_;
  FileStatus status_;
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
