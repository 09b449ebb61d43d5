#pragma once
// The platform gives: nothing; the steps of a replacement over new_file_place.h.
#include <functional>
#include <string>

#include "files/file_handle.h"
#include "files/file_status.h"
#include "files/safe_write.h"
#include "files/write_failure.h"

namespace scn {

// Writes a new file's whole content into the file; 0 or the errno of the failure. It may be
// called a second time on a fresh file (when the first kind of temporary file cannot be given a
// name) and must then write the same bytes again.
using FileFiller = std::function<int(const FileHandle& file)>;

struct NewFile {
  std::string path;  // the file to make or replace; its folder must exist
  WriteMode mode = WriteMode::kCreateOrReplace;
  // The file it replaces: its permissions, owner and group stay, or it fails at kOwner (a change
  // of owner or group is no replacement).
  const FileLook* replaced = nullptr;
  FileFiller fill;
  std::function<void(const FileHandle& file)> made;  // if set, called with the new file, whole and on disk, before it takes the name
};

// The new content is written in full into a file without a name (or, where the file system has
// none, a hidden one beside the target), reaches the disk, and then takes the target's name in
// one step. On any failure the target is as it was and no new name is left. Stale temporaries
// of the same target from an earlier crash are removed first. The steps: kFolder, kCreate,
// kOwner, kPermissions, kWrite, kSync, kName, and kExists for a new file whose name is taken.
WriteFailure PutNewFile(const NewFile& file);

// The hidden name a temporary of `target_name` starts with; six letters or digits follow.
std::string TemporaryPrefix(const std::string& target_name);

// For tests: make only named temporaries, as on a file system without unnamed ones.
void UseNamedTemporariesOnly(bool only_named);

}  // namespace scn
