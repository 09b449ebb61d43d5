/*
 * Reads a folder into a sorted listing and does the path arithmetic for moving between folders.
 * NormalPath is the base: ListDirectory uses it to tell whether a folder lies below its root, and
 * ParentPath cuts the last part off its result. It works on the text alone, so ".." is resolved by
 * dropping the part before it.
 */
#include "files/directory_entries.h"

#include <algorithm>
#include <cctype>

#include "files/file_mask.h"
#include "files/file_status.h"
#include "files/path_form.h"
#include "files/plain_reason.h"

namespace scn {

namespace {

bool CaseInsensitiveLess(const DirectoryEntry& a, const DirectoryEntry& b) {
  // std::tolower needs a value that fits unsigned char; a negative char would be undefined
  // behaviour.
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  const bool less = std::lexicographical_compare(
      a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
      [&](char x, char y) { return lower(x) < lower(y); });
  const bool greater = std::lexicographical_compare(
      b.name.begin(), b.name.end(), a.name.begin(), a.name.end(),
      [&](char x, char y) { return lower(x) < lower(y); });
  // Names that differ only in case fall back to the plain order, so "Map" comes before "map" on
  // every run.
  return less || (!greater && a.name < b.name);
}

}  // namespace

DirectoryListing ListDirectory(const std::string& dir, std::string_view mask) {
  DirectoryListing listing;
  std::vector<DirectoryEntry> entries, directories, files;
  if (const int e = ReadFolder(dir, entries)) listing.error = PlainReason(e);
  for (DirectoryEntry& entry : entries) {
    // Drops "." and ".." along with other dot names; ".." is put back below when the folder has a
    // parent.
    if (entry.name.starts_with('.')) continue;
    if (entry.directory) directories.push_back(std::move(entry));
    else if (MatchesMask(entry.name, mask)) files.push_back(std::move(entry));
  }
  std::sort(directories.begin(), directories.end(), CaseInsensitiveLess);
  std::sort(files.begin(), files.end(), CaseInsensitiveLess);
  if (NormalPath(dir).size() > RootLength(NormalPath(dir))) listing.entries.push_back({"..", true});
  listing.entries.insert(listing.entries.end(), directories.begin(), directories.end());
  listing.entries.insert(listing.entries.end(), files.begin(), files.end());
  return listing;
}

std::string JoinPath(const std::string& dir, std::string_view name) {
  std::string path = dir;
  if (path.empty() || !IsPathSeparator(path.back())) path += '/';
  path += name;
  return path;
}

std::string ParentPath(const std::string& dir) {
  const std::string normal = NormalPath(dir);
  const std::size_t root = RootLength(normal), slash = normal.rfind('/');
  // "/a" has its last slash inside the root, so its parent is "/"; "/a/b" goes on to give "/a".
  if (slash == std::string::npos || slash < root) return normal.substr(0, root);
  return normal.substr(0, std::max(slash, root));
}

// The root as it is written ("/", "C:/"), then the parts, each after a "/".
std::string NormalPath(std::string_view absolute) {
  std::string path(absolute.substr(0, RootLength(absolute)));
  std::replace_if(path.begin(), path.end(), IsPathSeparator, '/');
  if (path.empty() || path.back() != '/') path += '/';
  const std::size_t root = path.size();
  std::vector<std::string_view> parts;
  std::size_t start = RootLength(absolute);
  // A start equal to the size gives an empty part, which is skipped; the next start lies past the
  // end and stops the loop.
  while (start <= absolute.size()) {
    const auto end = std::find_if(absolute.begin() + static_cast<std::ptrdiff_t>(start), absolute.end(), IsPathSeparator);
    const std::size_t separator = static_cast<std::size_t>(end - absolute.begin());
    const std::string_view part = absolute.substr(start, separator - start);
    if (part == "..") {
      // "/../a" gives "/a": at the root there is nothing to drop.
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = separator + 1;
  }
  for (std::string_view part : parts) path.append(part) += '/';
  // Takes off the slash after the last part but leaves the root's own.
  if (path.size() > root) path.pop_back();
  return path;
}

bool IsDirectory(const std::string& path) {
  FileStatus status;
  return StatusAt(path, status) == 0 && status.kind == FileKind::kDirectory;
}

}  // namespace scn
