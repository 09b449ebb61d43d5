#pragma once
#include <vector>

#include "screen/text_screen.h"

namespace scn {

// The hexes of the map area as drawn at one moment, before any marks: what a map editor puts
// back to draw its marks anew once an undo or redo has changed the data they show.
class MapAreaCells {
 public:
  explicit MapAreaCells(const TextScreen& screen);
  void PutBack(TextScreen& screen) const;

 private:
  std::vector<Cell> cells_;  // row after row
};

}  // namespace scn
