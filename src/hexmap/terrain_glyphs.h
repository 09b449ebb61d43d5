#pragma once
#include <cstdint>
#include <optional>

namespace scn {

// How one terrain code of the map file shows in the preview: always white, on a background
// that tells land from water. Codes without a glyph leave the hex in the frame's fill.
struct TerrainGlyph {
  std::uint8_t ch;
  std::uint8_t background;
};

std::optional<TerrainGlyph> TerrainGlyphFor(std::uint8_t terrain_code);

}  // namespace scn
