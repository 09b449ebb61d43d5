#pragma once
// The platform gives every call here: a file made beside its target, and names given and taken
// away in one folder in one step each. The order of the steps of a replacement is file_replacement.cpp's.
#include <string>
#include <vector>

#include "files/file_handle.h"
#include "files/file_status.h"
#include "files/write_failure.h"

namespace scn {

// The folder of a file to be made or replaced, held open while it is.
class TargetFolder {
 public:
  explicit TargetFolder(const std::string& target_path);
  int Error() const { return error_; }  // 0, or why the folder cannot be used
  const std::string& Path() const { return path_; }  // ends in the platform's separator
  const FileHandle& Handle() const { return handle_; }
  // The folder's entries on the disk; where the system has no such flush, nothing.
  void Sync() const;
  // The names the folder holds.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
  FileHandle handle_;
  int error_ = 0;
};

// A new file in the folder, open for reading and writing, held (locked) so that no other save
// takes it for a stale temporary: without a name (EOPNOTSUPP where the system or file system
// gives none), or under `name` (EEXIST when it is taken). 0 or the errno.
int CreateUnnamed(const TargetFolder& folder, FileHandle& file);
int CreateNamed(const TargetFolder& folder, const std::string& name, FileHandle& file);
// Gives the unnamed file `name`: 0, EEXIST when it is taken, EOPNOTSUPP when the file can have
// no name (then a named one is made instead), or the errno.
int NameUnnamed(const TargetFolder& folder, const FileHandle& file, const std::string& name);
// `from` takes the name `to`, and the file that had it goes in the same step. `from_file` is the
// open file `from` names: a system that cannot give an open file another's name closes it first.
int ReplaceName(const TargetFolder& folder, FileHandle& from_file, const std::string& from, const std::string& to);
// `from` takes the name `to` only where no file has it (EEXIST), in one step; `from` is gone after.
int TakeFreeName(const TargetFolder& folder, const std::string& from, const std::string& to);
int RemoveName(const TargetFolder& folder, const std::string& name);
// Whether `name` is a regular file of this user that no living save holds.
bool IsStaleTemporary(const TargetFolder& folder, const std::string& name);

// The replaced file's owner and group, then its permissions, given to the new file: kOwner when
// its owner or group cannot be kept, kPermissions when its permissions cannot.
WriteFailure KeepLook(const FileHandle& file, const FileLook& replaced);

}  // namespace scn
