// Writes the page's palette: the sixteen PC colours of format/pc_colors.h as a script, so the
// page paints its cells in the colours the terminal and the pictures use.
//   web_palette OUT.js
#include <cstdio>
#include <fstream>

#include "format/pc_colors.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: web_palette OUT.js\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::trunc);
  out << "// Made by tools/web_palette from the PC palette (format/pc_colors.h); do not edit.\n"
      << "// Each colour by its number, as 0xRRGGBB.\n"
      << "var SCNEDIT_PALETTE = [\n";
  for (const scn::PcColour& colour : scn::kPcPalette) {
    char rgb[16];
    std::snprintf(rgb, sizeof rgb, "0x%06X", static_cast<unsigned>(colour.rgb));
    out << "  " << rgb << ",  // " << colour.number << " " << colour.name << "\n";
  }
  out << "];\n";
  return out ? 0 : 1;
}
