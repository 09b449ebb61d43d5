/*
 * Finds a map file by a name whose letter case may differ from the disk's, and reads its start.
 * The name is split into parts, and Resolve walks them down from a base folder while MatchEntry
 * picks the entry for each. The walks of one lookup share a FolderListings, the caller's or a
 * local one. An entry added after its folder was listed is therefore found by its exact spelling
 * only.
 */
#include "files/map_file_lookup.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "files/file_access.h"
#include "files/file_transfer.h"

namespace scn {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kScenarioDirectory = "SCENARIO";

// Empty parts are dropped, so leading, doubled and trailing separators change nothing:
// "\MAPS//A.MAP" gives MAPS and A.MAP.
std::vector<std::string> SplitPath(std::string_view name) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : name) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// Changes A to Z alone, whatever the locale; other bytes, such as those of UTF-8 letters, must
// match exactly.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// With an error code passed, a path that is missing or cannot be examined gives false and does not
// throw.
bool IsKind(const fs::path& path, bool want_directory) {
  std::error_code ec;
  return want_directory ? fs::is_directory(path, ec) : fs::is_regular_file(path, ec);
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
  return lower;
}

// The entry of `directory` that `part` names: the exact spelling first, else the first of the
// spellings that differ only in case, in name order so the choice never depends on the disk.
std::optional<fs::path> MatchEntry(const fs::path& directory, const std::string& part, bool want_directory,
                                   FolderListings& listings) {
  // Directory listings leave these two out. They name folders, so as the last part, where a file
  // is wanted, they match nothing.
  if (part == "." || part == "..") {
    const fs::path p = directory / part;
    return IsKind(p, true) && want_directory ? std::optional(p) : std::nullopt;
  }
  if (IsKind(directory / part, want_directory)) return directory / part;
  for (const std::string& entry : listings.Matching(directory, part))
    if (IsKind(directory / entry, want_directory)) return directory / entry;
  return std::nullopt;
}

std::optional<fs::path> Resolve(const fs::path& base, const std::vector<std::string>& parts,
                                FolderListings& listings) {
  if (parts.empty()) return std::nullopt;
  fs::path current = base;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Of MAPS and A.MAP, MAPS must be a directory and A.MAP a regular file. The entry chosen for a
    // part is final: no other spelling is tried when a later part is missing below it.
    const bool last = i + 1 == parts.size();
    const auto next = MatchEntry(current, parts[i], !last, listings);
    if (!next) return std::nullopt;
    current = *next;
  }
  return current;
}

}  // namespace

std::vector<std::string> FolderListings::Matching(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  // Spellings such as a/./b and a/b share one listing.
  const std::string key = fs::absolute(folder, ec).lexically_normal().string();
  auto listed = folders_.find(key);
  if (listed == folders_.end()) {
    std::vector<std::pair<std::string, std::string>> entries;
    // A folder that cannot be read is kept as an empty listing, and one that fails midway with the
    // entries seen until then.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::string entry = it->path().filename().string();
      // std::move is only a cast here: the lower-case copy is made before the pair takes the
      // string over.
      entries.emplace_back(LowerCase(entry), std::move(entry));
    }
    std::sort(entries.begin(), entries.end());
    listed = folders_.emplace(key, std::move(entries)).first;
  }
  const std::string lower = LowerCase(name);
  std::vector<std::string> matches;
  const auto& entries = listed->second;
  // The empty second string sorts before any real spelling, so the search lands on the first pair
  // with this lower-case name. Its other spellings follow in order, A.MAP before a.map.
  for (auto it = std::lower_bound(entries.begin(), entries.end(), std::make_pair(lower, std::string()));
       it != entries.end() && it->first == lower; ++it)
    matches.push_back(it->second);
  return matches;
}

std::optional<fs::path> FindMapFile(const fs::path& base, const std::string& name, FolderListings* given) {
  FolderListings for_this_lookup;
  FolderListings& listings = given ? *given : for_this_lookup;
  std::vector<std::string> parts = SplitPath(name);
  if (parts.empty()) return std::nullopt;
  std::optional<fs::path> found = Resolve(base, parts, listings);
  parts.insert(parts.begin(), std::string(kScenarioDirectory));
  if (auto under_scenario = Resolve(base, parts, listings)) found = under_scenario;
  return found;
}

std::optional<fs::path> FindScenarioMapFile(const fs::path& start_folder, const fs::path& scenario_file,
                                            const std::string& name, FolderListings* given) {
  FolderListings for_this_lookup;
  FolderListings& listings = given ? *given : for_this_lookup;
  if (auto found = FindMapFile(start_folder, name, &listings)) return found;
  const std::vector<std::string> parts = SplitPath(name);
  // A scenario given as a bare file name has an empty parent path, which leaves the start folder
  // itself.
  const fs::path own = scenario_file.is_absolute() ? scenario_file.parent_path()
                                                   : start_folder / scenario_file.parent_path();
  for (const fs::path& folder : {own, own / ".."})
    if (auto found = Resolve(folder, parts, listings)) return found;
  return std::nullopt;
}

std::optional<MapFileContents> ReadMapFile(const fs::path& path) {
  FileHandle file;
  OpenFile(path.string(), OpenFor::kReading, file);
  std::vector<std::uint8_t> bytes;
  // A failed open shows here as a handle that is not open.
  if (!file.Open() || ReadUpTo(file, kMapFileReadSize, bytes) != 0) return std::nullopt;
  return ParseMapFile(bytes);
}

}  // namespace scn
