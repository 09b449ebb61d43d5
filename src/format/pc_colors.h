#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace scn {

// The sixteen colours of PC text mode by their number, as a cell's attribute holds them
// (foreground | background << 4); 8 to 15 are the bright ones. The format layer needs them
// (a terrain class is the colour of its hexes, a mark is shown in its colours), so the one
// palette of every console and of the pictures is here.
inline constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6,
                     kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11,
                     kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15;

struct PcColour {
  int number;
  std::string_view name;
  std::uint32_t rgb;  // 0xRRGGBB, as the PC's colour card shows it
};

// Brown is dark yellow with half its green.
inline constexpr std::array<PcColour, 16> kPcPalette{{
    {kBlack, "black", 0x000000},
    {kBlue, "blue", 0x0000AA},
    {kGreen, "green", 0x00AA00},
    {kCyan, "cyan", 0x00AAAA},
    {kRed, "red", 0xAA0000},
    {kMagenta, "magenta", 0xAA00AA},
    {kBrown, "brown", 0xAA5500},
    {kLightGrey, "light grey", 0xAAAAAA},
    {kDarkGrey, "dark grey", 0x555555},
    {kLightBlue, "light blue", 0x5555FF},
    {kLightGreen, "light green", 0x55FF55},
    {kLightCyan, "light cyan", 0x55FFFF},
    {kLightRed, "light red", 0xFF5555},
    {kLightMagenta, "light magenta", 0xFF55FF},
    {kYellow, "yellow", 0xFFFF55},
    {kWhite, "white", 0xFFFFFF},
}};

constexpr bool PaletteInNumberOrder() {
  for (std::size_t i = 0; i < kPcPalette.size(); ++i)
    if (kPcPalette[i].number != static_cast<int>(i)) return false;
  return true;
}
static_assert(PaletteInNumberOrder());

constexpr std::uint32_t PcRgb(int pc_colour) { return kPcPalette[static_cast<std::size_t>(pc_colour & 15)].rgb; }

}  // namespace scn
