#pragma once
#include <cstdint>
#include <span>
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

// What the first bytes of a map file hold (at most kMapFileReadSize of them are looked at).
MapFileContents ParseMapFile(std::span<const std::uint8_t> bytes);

}  // namespace scn
