#pragma once
// The platform gives: nothing.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "files/file_lock.h"
#include "files/file_stamp.h"
#include "format/scenario_file.h"

namespace scn {

// The largest scenario file the editor loads: what lies past its unit records is held in memory
// from the load on.
inline constexpr std::uint64_t kLargestScenarioFile = 256u << 20;

// Reads and checks the scenario in `path`; nothing anywhere changes. On failure the error says
// in plain words what went wrong. `stamp`, if given, gets the file as it was read; `tail`, if
// given, every byte of the file past the unit records read, to be saved after them as it was.
ParseResult ReadScenarioFile(const std::string& path, FileStamp* stamp = nullptr,
                             std::vector<std::uint8_t>* tail = nullptr);

struct SaveResult {
  std::string error;          // "" when saved, else why not
  std::string file_left;      // after a failure: what the file now holds, as a sentence
  bool changed = false;       // the file is no longer the one expected: nothing was written
  FileStamp stamp;            // the file as saved
};

// Writes `content`, the whole scenario file as the document has it (SavedFileContent), into the
// existing file `path` as every write over a file is made (WriteOver in file_overwrite.h). Its
// lock is held from the check to the write; with `expected`, a file that is no longer the one
// stamped (another program wrote it) is left alone and `changed` says so; `wait` passes the
// time while another program holds the lock. A path through a symbolic link saves into the
// link's target. Never creates a file.
SaveResult WriteScenarioFile(std::span<const std::uint8_t> content, const std::string& path,
                             const FileStamp* expected = nullptr, const LockWait& wait = {});

// Told the path of the file each save wrote (the page offers it as a download); none by default.
void ObserveScenarioSaves(std::function<void(const std::string& path)> observer);

// Told the path of each scenario file before it is read or written, so that a file layer that
// holds copies (the page's, of the files of a folder on disk) first brings the copy up to the
// real file's state: a file another program changed is then loaded as it is, and a save sees
// the change. None by default.
void ObserveScenarioFileUse(std::function<void(const std::string& path)> observer);

}  // namespace scn
