#pragma once
// The platform gives: nothing; the texts are told here once for every platform.
#include <string>

namespace scn {

// The step at which writing a file failed.
enum class WriteStep {
  kDone,
  kGone,        // the file to write over no longer exists
  kFind,        // the name's symbolic links cannot be followed
  kOpen,        // the file cannot be opened for writing: it is read-only to the user, ...
  kNotRegular,  // a device, a pipe, ...
  kLocked,      // another program held the file's lock past the patience
  kExists,      // a file that must be new has a name already taken
  kFolder,      // the folder of a new file cannot be opened
  kCreate,      // no new file can be made beside the old one
  kOwner,       // a new file cannot be given the old one's owner or group
  kPermissions,
  kWrite,  // the new file's content
  kSync,
  kName,  // the new file cannot take the name
  kRoom,  // an in-place write cannot make room for the whole new content: nothing was changed
  kWriteInPlace,  // the file itself, after its first bytes were changed
  kSyncInPlace,
  kWriteStream,  // a device or a pipe written straight into
};

struct WriteFailure {
  WriteStep step = WriteStep::kDone;
  int error = 0;
  bool Failed() const { return step != WriteStep::kDone; }
  // The failure came while the file itself was being written: it may hold part of the new content.
  bool FileTouched() const { return step == WriteStep::kWriteInPlace || step == WriteStep::kSyncInPlace; }
};

// What failed and why in plain words, as both programs tell it ("the file cannot be opened for
// writing: access is denied"); the editor starts it with a capital and ends it with a stop.
std::string WriteFailureText(const WriteFailure& failure);

// What the file holds after a failure of its in-place write ("the file is left as it was"), or
// "" for a failure that never came near the file (a file made beside it, one not opened).
std::string FileLeftText(const WriteFailure& failure);

}  // namespace scn
