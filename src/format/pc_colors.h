#pragma once
#include <array>
#include <cstdint>

namespace scn {

// The sixteen colours of PC text mode by their number, as a cell's attribute holds them
// (foreground | background << 4); 8 to 15 are the bright ones.
inline constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6,
                     kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11,
                     kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15;

// Each of them as 0xRRGGBB, as the PC's colour card shows it (brown is dark yellow with half its
// green).
inline constexpr std::array<std::uint32_t, 16> kPcRgb{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
constexpr std::uint32_t PcRgb(int pc_colour) { return kPcRgb[static_cast<std::size_t>(pc_colour & 15)]; }

}  // namespace scn
