#pragma once
#include <cstddef>
#include <string>

#include "format/file_blocks.h"

namespace scn {

// The path text formats give record `index` of a block: "header", "players[2]", "hexmap[12,7]",
// "general_map", "units[3]".
std::string RecordPath(const FileBlock& block, std::size_t index);
// The path of the hex cell at index `cell` of the map (row after row, counted from 0).
std::string HexCellPath(std::size_t cell);

}  // namespace scn
