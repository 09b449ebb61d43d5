#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "format/records.h"

namespace scn {

// The map file as the preview reads it: a 10-byte header, then 1,800 tiles of 7 bytes, row by
// row in rows of 45, whatever play field the header names. Nothing past them is read.
inline constexpr std::size_t kMapHeaderSize = 10;
inline constexpr std::size_t kMapTileSize = 7;
inline constexpr std::size_t kMapTileCount = 45 * 40;
inline constexpr std::size_t kMapFileReadSize = kMapHeaderSize + kMapTileSize * kMapTileCount;

struct MapFileContents {
  bool header_read = false;
  std::uint16_t play_field_width = 0;
  std::uint16_t play_field_height = 0;
  std::vector<std::uint8_t> terrain;  // one code per tile read whole, in file order
};

// The map file name of the general map record: up to the first NUL, trailing blanks dropped.
std::string MapFileNameOf(const GeneralMapRecord& record);

// Looks the name up under `base`, then under its SCENARIO directory; the second wins when both
// exist. The name's parts are split at "\" or "/" and each is matched ignoring letter case, as
// the scenarios come from a file system that ignores it. Only a regular file counts.
std::optional<std::filesystem::path> FindMapFile(const std::filesystem::path& base,
                                                 const std::string& name);

// The map file of the scenario in `scenario_file`, looked for in every place a user keeps one,
// in this order: the start folder's SCENARIO directory, the start folder (as FindMapFile), then
// the scenario file's own folder and the folder above it, each with the same rules. The first
// place that holds it wins. A relative scenario path is taken from the start folder.
std::optional<std::filesystem::path> FindScenarioMapFile(const std::filesystem::path& start_folder,
                                                         const std::filesystem::path& scenario_file,
                                                         const std::string& name);

// Reads what the file holds of its first 12,610 bytes; nothing when it cannot be opened.
std::optional<MapFileContents> ReadMapFile(const std::filesystem::path& path);

}  // namespace scn
