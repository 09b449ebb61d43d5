#pragma once
#include <cstdint>

namespace scn {

// How many colours the terminal offers: none, the eight ANSI colours, or sixteen.
enum class ColourDepth : std::uint8_t { kNone, kEight, kSixteen };

// The terminal's way of showing one PC attribute byte.
struct TerminalStyle {
  int pair = 0;         // colour pair number; 0 is the terminal's own white on black
  bool bold = false;    // the bright half of the palette on an eight-colour terminal
  bool blink = false;   // attribute bit 7
  bool reverse = false; // a coloured background on a terminal without colours
  bool blank = false;   // a terminal without colours: the text is in its background's colour
  friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

// The PC palette numbers blue and red the other way round from ANSI, and cyan and brown too:
// PC 1 blue is ANSI 4, PC 4 red is ANSI 1, PC 3 cyan is ANSI 6, PC 6 brown is ANSI 3.
constexpr int AnsiColour(int pc_colour) {
  constexpr int kBase[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kBase[pc_colour & 7] | (pc_colour & 8);
}

// Colour pairs: with sixteen colours, 1 + foreground + 16 x background (128 pairs); with eight,
// 8 x background + 7 - foreground, so that white on black is pair 0 and 63 pairs suffice.
constexpr int PairCount(ColourDepth depth) {
  return depth == ColourDepth::kSixteen ? 129 : depth == ColourDepth::kEight ? 64 : 0;
}

constexpr int SixteenColourPair(int ansi_foreground, int ansi_background) {
  return 1 + ansi_foreground + 16 * ansi_background;
}

constexpr int EightColourPair(int ansi_foreground, int ansi_background) {
  return 8 * ansi_background + 7 - ansi_foreground;
}

constexpr TerminalStyle StyleOf(std::uint8_t attribute, ColourDepth depth) {
  const int foreground = AnsiColour(attribute & 15);
  const int background = AnsiColour((attribute >> 4) & 7);
  TerminalStyle style;
  style.blink = (attribute & 0x80) != 0;
  switch (depth) {
    case ColourDepth::kSixteen:
      style.pair = SixteenColourPair(foreground, background);
      break;
    case ColourDepth::kEight:
      style.pair = EightColourPair(foreground & 7, background);
      style.bold = (foreground & 8) != 0;
      break;
    case ColourDepth::kNone:
      // Text in the colour of its background (the black on black of a window's shadow) cannot
      // be seen on a colour screen: here it shows as blank cells too, not as its characters.
      style.blank = (attribute & 15) == ((attribute >> 4) & 7);
      style.bold = !style.blank && (foreground & 8) != 0;
      style.reverse = background != 0;
      break;
  }
  return style;
}

}  // namespace scn
