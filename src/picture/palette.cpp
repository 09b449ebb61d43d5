#include "picture/palette.h"

#include <array>

#include "format/terrain_glyphs.h"

namespace scn::picture {

namespace {

// The colours of the editor's text palette that the preview gives each class.
constexpr std::array<TerrainSwatch, 4> kTerrainSwatches{{
    {terrain_class::kLand, 0x00AA00, "Land"},
    {terrain_class::kRough, 0xAA5500, "Rough ground"},
    {terrain_class::kShallows, 0x00AAAA, "Shallows"},
    {terrain_class::kWater, 0x0000AA, "Water"},
}};

// The mark colours of the hex map editor.
constexpr std::array<MarkStyle, 4> kMarkStyles{{
    {HexMark::kDeployment, 0xAAAAAA, "Deployment hex"},
    {HexMark::kOwnership, 0xFFFFFF, "Ownership hex"},
    {HexMark::kSupply, 0xAA0000, "Supply hex"},
    {HexMark::kVictory, 0xFFFF55, "Victory hex"},
}};

struct PlayerStyle {
  std::uint32_t fill, text;
};
constexpr std::array<PlayerStyle, 4> kPlayerStyles{{
    {0xD02020, 0xFFFFFF}, {0x2060E0, 0xFFFFFF}, {0xF0C800, 0x000000}, {0x8C3CC8, 0xFFFFFF}}};
constexpr PlayerStyle kOtherPlayer{0x404040, 0xFFFFFF};

const PlayerStyle& PlayerStyleOf(unsigned player) {
  return player < kPlayerStyles.size() ? kPlayerStyles[player] : kOtherPlayer;
}

}  // namespace

std::uint32_t TerrainRgb(std::optional<std::uint8_t> terrain_code) {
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
  return kMarkStyles.front();
}

std::uint32_t PlayerRgb(unsigned player) { return PlayerStyleOf(player).fill; }
std::uint32_t PlayerTextRgb(unsigned player) { return PlayerStyleOf(player).text; }

std::span<const TerrainSwatch> TerrainSwatches() { return kTerrainSwatches; }
std::span<const MarkStyle> MarkStyles() { return kMarkStyles; }

}  // namespace scn::picture
