#pragma once

namespace scn {

// The sixteen colours of PC text mode by their number, as a cell's attribute holds them
// (foreground | background << 4); 8 to 15 are the bright ones.
inline constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6,
                     kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11,
                     kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15;

}  // namespace scn
