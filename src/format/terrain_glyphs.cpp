#include "format/terrain_glyphs.h"

#include <array>

namespace scn {

namespace {
using terrain_class::kLand, terrain_class::kRough, terrain_class::kShallows, terrain_class::kWater;

// Indexed by terrain code; codes past the end have no glyph.
constexpr std::array<TerrainGlyph, 17> kTerrainGlyphs{{
    {' ', kLand},  // 0
    {'o', kLand},  // 1 city
    {'=', kLand},  // 2 airfield
    {' ', kRough},  // 3
    {' ', kLand},  // 4
    {'+', kRough},  // 5 hill
    {'+', kRough},  // 6 mountain
    {' ', kShallows},  // 7
    {0xB0, kWater},  // 8 light shade
    {' ', kWater},  // 9
    {' ', kWater},  // 10
    {'x', kLand},  // 11
    {'*', kLand},  // 12 port
    {' ', kWater},  // 13
    {' ', kLand},  // 14
    {' ', kWater},  // 15
    {' ', kLand},  // 16
}};
}  // namespace

std::optional<TerrainGlyph> TerrainGlyphFor(std::uint8_t terrain_code) {
  if (terrain_code >= kTerrainGlyphs.size()) return std::nullopt;
  return kTerrainGlyphs[terrain_code];
}

}  // namespace scn
