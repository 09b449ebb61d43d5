#pragma once
#include <cstdint>

#include "format/pc_colors.h"

namespace scn {

// The colours the program's screens are drawn in, by what they are for; the sixteen colours
// themselves, by name and RGB, are the format layer's (format/pc_colors.h).
struct ColourPair {
  int foreground, background;
};

// A cleared screen, as the PC clears it.
inline constexpr ColourPair kPlainText{kLightGrey, kBlack};
// A window's shadow: black on black.
inline constexpr ColourPair kShadow{kBlack, kBlack};

// The editors' windows: labels and frames in white on blue, the values in yellow.
inline constexpr int kLabelForeground = kWhite, kWindowBackground = kBlue, kValueForeground = kYellow;

// The editors' forms: the field being edited, the other fields, the form's message line.
struct FormColours {
  ColourPair active, other, message;
};
inline constexpr FormColours kEditorFormColours{
    {kValueForeground, kBlack}, {kValueForeground, kWindowBackground}, {kValueForeground, kRed}};

// Bit 7 of a cell's attribute makes its foreground blink.
inline constexpr std::uint8_t kBlinkBit = 0x80;

}  // namespace scn
