#pragma once
#include <cairo.h>

#include "picture/map_scene.h"
#include "picture/picture_options.h"

namespace scn::picture {

double LegendWidth();
double LegendHeight(bool marks, bool units);

// The key to the colours and symbols, top-left at `origin`: terrain classes, terrain features,
// and the marks and players when the picture shows them.
void DrawLegend(cairo_t* cr, const MapScene& scene, const PictureOptions& options, Point origin);

}  // namespace scn::picture
