#pragma once
#include <cstdint>
#include <optional>

namespace scn {

// The terrain classes the glyph table tells apart; each is the background colour (a number of
// the 16-colour text palette) that the preview gives its hexes, so land shows from water.
namespace terrain_class {
inline constexpr std::uint8_t kWater = 1, kLand = 2, kShallows = 3, kRough = 6;
}

// How one terrain code of the map file shows in the preview: always white, on the background of
// its class. Codes without a glyph leave the hex in the frame's fill.
struct TerrainGlyph {
  std::uint8_t ch;
  std::uint8_t background;  // one of terrain_class
};

std::optional<TerrainGlyph> TerrainGlyphFor(std::uint8_t terrain_code);

}  // namespace scn
