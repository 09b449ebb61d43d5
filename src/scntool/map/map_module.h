#pragma once
#include <string>

// The map subcommand draws with cairo, whose libraries take longer to load than the other
// subcommands take to run. So the drawing is a module of its own (scntool-map.so), which scntool
// loads only when it draws a map; this is what the two sides share.
namespace scn::cli {

struct MapOptions {
  std::string input, output, layout = "odd-q";
  int hex_size = 16;
  bool units = false, no_marks = false;
};

// The module's one entry point, by this name: the exit status of the map subcommand. `version`
// is the program's; a module of another version refuses to draw, since MapOptions may differ.
using MapModuleEntry = int (*)(const char* version, const MapOptions& options) noexcept;
inline constexpr const char* kMapModuleEntryName = "scntool_draw_map";
inline constexpr const char* kMapModuleFileName = "scntool-map.so";

}  // namespace scn::cli
