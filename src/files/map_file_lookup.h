#pragma once
// The platform gives: nothing; the lookups over std::filesystem.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "format/map_file.h"

namespace scn {

// The names in folders, each folder read once while it lives: a run that looks up the map files
// of many scenarios lists a folder once, however many names it looks for there.
class FolderListings {
 public:
  // The entries of `folder` whose names equal `name` ignoring letter case, in name order.
  std::vector<std::string> Matching(const std::filesystem::path& folder, std::string_view name);

 private:
  // Per folder (as an absolute path): each entry's name in lower case, then as it is written.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> folders_;
};

// Looks the name up under `base`, then under its SCENARIO directory; the second wins when both
// exist. The name's parts are split at "\" or "/" and each is matched ignoring letter case, as
// the scenarios come from a file system that ignores it. Only a regular file counts.
std::optional<std::filesystem::path> FindMapFile(const std::filesystem::path& base,
                                                 const std::string& name, FolderListings* listings = nullptr);

// The map file of the scenario in `scenario_file`, looked for in every place a user keeps one,
// in this order: the start folder's SCENARIO directory, the start folder (as FindMapFile), then
// the scenario file's own folder and the folder above it, each with the same rules. The first
// place that holds it wins. A relative scenario path is taken from the start folder. With
// `listings`, the folders read are kept there for the next lookup.
std::optional<std::filesystem::path> FindScenarioMapFile(const std::filesystem::path& start_folder,
                                                         const std::filesystem::path& scenario_file,
                                                         const std::string& name,
                                                         FolderListings* listings = nullptr);

// Reads what the file holds of its first 12,610 bytes; nothing when it cannot be opened.
std::optional<MapFileContents> ReadMapFile(const std::filesystem::path& path);

}  // namespace scn
