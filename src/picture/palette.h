#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "format/hex_mark_rules.h"

namespace scn::picture {

struct Colour {
  double r, g, b;  // 0..1
};

constexpr Colour Rgb(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// A terrain class of the editor's glyph table as the picture fills it.
struct TerrainSwatch {
  std::uint8_t terrain_class;  // a scn::terrain_class value
  std::uint32_t rgb;
  std::string_view label;
};

// The fill of a terrain code, or of a hex whose terrain is not known (no map file, a short
// one, or a code without a glyph).
std::uint32_t TerrainRgb(std::optional<std::uint8_t> terrain_code);
inline constexpr std::uint32_t kUnknownTerrainRgb = 0x9A9A9A;
std::uint32_t TerrainClassRgb(std::uint8_t terrain_class);

struct MarkStyle {
  HexMark kind;
  std::uint32_t rgb;
  std::string_view label;
};
const MarkStyle& MarkStyleOf(HexMark kind);

// The badge of a counter whose unit stands where the unit editor's repair moves it.
inline constexpr std::uint32_t kRepairedRgb = 0xFF8C00;

// The counter colour of a unit's player (as stored, 0 for player 1), and its text colour.
std::uint32_t PlayerRgb(unsigned player);
std::uint32_t PlayerTextRgb(unsigned player);

// The tables the legend walks.
std::span<const TerrainSwatch> TerrainSwatches();
std::span<const MarkStyle> MarkStyles();

}  // namespace scn::picture
