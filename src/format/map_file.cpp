/*
 * Takes the map file's name out of a general map record, and the play field's size and terrain
 * codes out of the map file's bytes.
 */
#include "format/map_file.h"

#include <algorithm>

#include "format/little_endian.h"

namespace scn {

std::string MapFileNameOf(const GeneralMapRecord& record) {
  const auto* first = record.Ptr(generalmap::MapFileName);
  // A name that fills its field has no NUL; the search then stops at the field's end.
  const auto* end = std::find(first, first + generalmap::MapFileName.width, 0);
  std::string name(first, end);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

MapFileContents ParseMapFile(std::span<const std::uint8_t> bytes) {
  const std::size_t read = std::min(bytes.size(), kMapFileReadSize);
  MapFileContents contents;
  if (read < kMapHeaderSize) return contents;
  contents.header_read = true;
  contents.play_field_width = ReadWord(&bytes[2]);
  contents.play_field_height = ReadWord(&bytes[4]);
  // A tile cut short is dropped: of 30 bytes, 20 follow the header and give 2 tiles.
  const std::size_t whole_tiles = (read - kMapHeaderSize) / kMapTileSize;
  for (std::size_t k = 0; k < whole_tiles; ++k)
    contents.terrain.push_back(bytes[kMapHeaderSize + k * kMapTileSize]);
  return contents;
}

}  // namespace scn
