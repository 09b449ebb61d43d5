#pragma once
// The platform gives: Readable; the others are platform-free over file_status.h.
#include <string>

namespace scn {

// Whether a name is taken: something stands there (a file, a folder, a dangling link), or it
// cannot be told (no access to the folder), so that nothing is written over it.
bool NameTaken(const std::string& path);

// Whether the file at `path` can be read by this process.
bool Readable(const std::string& path);

// Whether two names, links followed, are one file; false when either is "-", empty or missing.
bool NameOneFile(const std::string& a, const std::string& b);

}  // namespace scn
