#include "hexmap/terrain_glyphs.h"

#include <array>

namespace scn {

namespace {
constexpr std::uint8_t kBlue = 1, kGreen = 2, kCyan = 3, kBrown = 6;

// Indexed by terrain code; codes past the end have no glyph.
constexpr std::array<TerrainGlyph, 17> kTerrainGlyphs{{
    {' ', kGreen},    // 0
    {'o', kGreen},    // 1 city
    {'=', kGreen},    // 2 airfield
    {' ', kBrown},    // 3
    {' ', kGreen},    // 4
    {'+', kBrown},    // 5 hill
    {'+', kBrown},    // 6 mountain
    {' ', kCyan},     // 7
    {0xB0, kBlue},    // 8 light shade
    {' ', kBlue},     // 9
    {' ', kBlue},     // 10
    {'x', kGreen},    // 11
    {'*', kGreen},    // 12 port
    {' ', kBlue},     // 13
    {' ', kGreen},    // 14
    {' ', kBlue},     // 15
    {' ', kGreen},    // 16
}};
}  // namespace

std::optional<TerrainGlyph> TerrainGlyphFor(std::uint8_t terrain_code) {
  if (terrain_code >= kTerrainGlyphs.size()) return std::nullopt;
  return kTerrainGlyphs[terrain_code];
}

}  // namespace scn
