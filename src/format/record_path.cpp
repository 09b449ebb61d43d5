#include "format/record_path.h"

#include <charconv>

#include "format/record_tables.h"
#include "format/scenario_counts.h"

namespace scn {

std::string HexCellPath(std::size_t cell) {
  // Made for every cell of every file checked: spelled in place, with no temporaries.
  char text[48] = "hexmap[";
  char* end = std::to_chars(text + 7, text + 27, cell % kMapColumns).ptr;
  *end++ = ',';
  end = std::to_chars(end, end + 20, cell / kMapColumns).ptr;
  *end++ = ']';
  return std::string(text, end);
}

std::string RecordPath(const FileBlock& block, std::size_t index) {
  if (block.id == BlockId::kMap) return HexCellPath(index);
  std::string path(block.record->name);
  if (block.count == 1) return path;
  char number[24];
  path += '[';
  path.append(number, std::to_chars(number, number + sizeof number, index).ptr);
  return path += ']';
}

}  // namespace scn
