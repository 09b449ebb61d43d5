#pragma once
// The platform gives: ReadFolder, WorkingDirectory and WorkingFolder; the listing's order and
// the paths' arithmetic are platform-free.
#include <string>
#include <string_view>
#include <vector>

namespace scn {

struct DirectoryEntry {
  std::string name;  // the bytes the directory holds, shown through the glyph table
  bool directory = false;
};

struct DirectoryListing {
  std::vector<DirectoryEntry> entries;  // "..", the subdirectories, then the matching files
  std::string error;                    // why the directory could not be read, or empty
};

struct Folder {
  std::string path;   // absolute; when the folder is gone, the name it had, if that is known
  std::string error;  // why it cannot be used, or empty
};

// Every entry of `dir` but "." and "..", in the folder's order, `directory` with symbolic links
// followed (a dangling link is a file); 0 or the errno.
int ReadFolder(const std::string& dir, std::vector<DirectoryEntry>& entries);

// The entries of `dir` (an absolute path) for a file list: ".." unless at the root, the
// subdirectories, then the files that match the mask, each group sorted ignoring letter case.
// Names starting with "." are left out. The error is in plain words ("access is denied").
DirectoryListing ListDirectory(const std::string& dir, std::string_view mask);

// Absolute paths, put together without touching the disk or the working directory.
std::string JoinPath(const std::string& dir, std::string_view name);
std::string ParentPath(const std::string& dir);
// "." and ".." and doubled or trailing "/" taken out of an absolute path.
std::string NormalPath(std::string_view absolute);

// The process's working directory, or empty when it cannot be told.
std::string WorkingDirectory();
// The same, and when it cannot be told (it has been removed), why and what it was called.
Folder WorkingFolder();
bool IsDirectory(const std::string& path);

}  // namespace scn
