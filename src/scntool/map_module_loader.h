#pragma once
#include <string_view>

#include "scntool/map/map_module.h"

namespace scn::cli {

// Loads the picture module from where it is installed beside this program and draws the map
// with it; the exit status of the map subcommand, after a report when the module is missing.
int DrawMapInModule(const MapOptions& options);
// What the map's help adds about this build's maps: empty where the module draws them.
std::string_view MapDrawingNote();

}  // namespace scn::cli
