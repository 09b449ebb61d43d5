/*
 * Picks the picture's colours from constant tables. A terrain code passes through the editor's
 * glyph table to a terrain class and from there to a swatch; marks are found by kind and players
 * by index. Each lookup ends in a fallback, so an unexpected value still yields a colour, and the
 * spans handed out view the same tables the lookups use.
 */
#include "picture/palette.h"

#include <array>

#include "format/hex_mark_looks.h"
#include "format/pc_colors.h"
#include "format/terrain_glyphs.h"

namespace scn::picture {

namespace {

// Each class is the PC colour the preview gives its hexes.
constexpr std::array<TerrainSwatch, 4> kTerrainSwatches{{
    {terrain_class::kLand, PcRgb(terrain_class::kLand), "Land"},
    {terrain_class::kRough, PcRgb(terrain_class::kRough), "Rough ground"},
    {terrain_class::kShallows, PcRgb(terrain_class::kShallows), "Shallows"},
    {terrain_class::kWater, PcRgb(terrain_class::kWater), "Water"},
}};

// Each mark in the colour that tells it apart in the hex map editor.
constexpr MarkStyle MarkIn(HexMark kind, std::string_view label) {
  return {kind, PcRgb(HexMarkLookOf(kind).Colour()), label};
}
constexpr std::array<MarkStyle, 4> kMarkStyles{{
    MarkIn(HexMark::kDeployment, "Deployment hex"),
    MarkIn(HexMark::kOwnership, "Ownership hex"),
    MarkIn(HexMark::kSupply, "Supply hex"),
    MarkIn(HexMark::kVictory, "Victory hex"),
}};

// The editor gives players no colours of their own: these are the picture's.
struct PlayerStyle {
  std::uint32_t fill, text;
};
// Indexed by the stored player number, from 0. The yellow fill takes black text, the others white.
constexpr std::array<PlayerStyle, 4> kPlayerStyles{{
    {0xD02020, 0xFFFFFF}, {0x2060E0, 0xFFFFFF}, {0xF0C800, 0x000000}, {0x8C3CC8, 0xFFFFFF}}};
constexpr PlayerStyle kOtherPlayer{0x404040, 0xFFFFFF};

const PlayerStyle& PlayerStyleOf(unsigned player) {
  // Player 3 gets the last entry; 4 and above get the grey, so the index stays inside the table.
  return player < kPlayerStyles.size() ? kPlayerStyles[player] : kOtherPlayer;
}

}  // namespace

std::uint32_t TerrainRgb(std::optional<std::uint8_t> terrain_code) {
  // A missing code and a code without a glyph both end as nullopt, so one test below covers the
  // two.
  const auto glyph = terrain_code ? TerrainGlyphFor(*terrain_code) : std::nullopt;
  return glyph ? TerrainClassRgb(glyph->background) : kUnknownTerrainRgb;
}

std::uint32_t TerrainClassRgb(std::uint8_t terrain_class) {
  for (const TerrainSwatch& swatch : kTerrainSwatches)
    if (swatch.terrain_class == terrain_class) return swatch.rgb;
  return kUnknownTerrainRgb;
}

const MarkStyle& MarkStyleOf(HexMark kind) {
  for (const MarkStyle& style : kMarkStyles)
    if (style.kind == kind) return style;
  // A reference has to be returned, so a kind missing from the table takes the first style.
  return kMarkStyles.front();
}

std::uint32_t PlayerRgb(unsigned player) { return PlayerStyleOf(player).fill; }
std::uint32_t PlayerTextRgb(unsigned player) { return PlayerStyleOf(player).text; }

std::span<const TerrainSwatch> TerrainSwatches() { return kTerrainSwatches; }
std::span<const MarkStyle> MarkStyles() { return kMarkStyles; }

}  // namespace scn::picture
