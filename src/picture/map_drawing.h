#pragma once
#include <cairo.h>

#include "picture/hex_layout.h"
#include "picture/map_scene.h"
#include "picture/picture_options.h"

namespace scn::picture {

// Where the parts of the picture lie: the title above, the ruler around the hexes, the legend
// to their right.
struct PictureFrame {
  HexGeometry grid;
  Point map_origin;
  Point legend_origin;
  double width, height;

  Point HexCentre(int x, int y) const {
    const Point c = grid.Centre(x, y);
    return {map_origin.x + c.x, map_origin.y + c.y};
  }
};

PictureFrame FrameOf(const PictureOptions& options);

// Draws the whole picture; PNG and SVG both come from here.
void DrawMapPicture(cairo_t* cr, const MapScene& scene, const PictureOptions& options);

}  // namespace scn::picture
