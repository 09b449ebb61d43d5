/*
 * Copies the map area's cells off the screen in the constructor and writes them back in PutBack.
 * Both walk row by row in the same order, which is what returns a cell to the hex it came from.
 */
#include "editors/hex_map/map_area_cells.h"

#include "editors/hex_map/map_preview.h"
#include "document/scenario_document.h"

namespace scn {

MapAreaCells::MapAreaCells(const TextScreen& screen) {
  cells_.reserve(static_cast<std::size_t>(kMapColumns * kMapRows));
  for (int y = 1; y <= kMapRows; ++y)
    for (int x = 1; x <= kMapColumns; ++x) cells_.push_back(screen.At(HexScreenColumn(x), HexScreenRow(y)));
}

void MapAreaCells::PutBack(TextScreen& screen) const {
  auto cell = cells_.begin();
  for (int y = 1; y <= kMapRows; ++y)
    for (int x = 1; x <= kMapColumns; ++x) screen.SetCell(HexScreenColumn(x), HexScreenRow(y), *cell++);
}

}  // namespace scn
