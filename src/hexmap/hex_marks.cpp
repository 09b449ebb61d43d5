/*
 * Recolours the map's hexes by testing each cell's bytes against a table of conditions. The
 * characters are read back from the screen, so the terrain must be drawn before the marks.
 */
#include "hexmap/hex_marks.h"

#include "hexmap/map_preview.h"

namespace scn {

namespace {
constexpr std::uint8_t kBlank = ' ', kMarkSquare = 0xFE;

struct Mark {
  bool (*applies)(const HexCell& cell);
  int foreground, background;
};

// In drawing order: a later mark paints over an earlier one.
constexpr Mark kMarks[] = {
    {[](const HexCell& c) { return c.bytes[3] != 0; }, 15, 7},                          // deployment
    {[](const HexCell& c) { return c.bytes[0] != 0; }, 15, 0},                          // ownership
    {[](const HexCell& c) { return (c.bytes[1] & 0x0F) != 0; }, 4, 0},                  // supply
    {[](const HexCell& c) { return c.bytes[2] >= 2 && c.bytes[2] <= 127; }, 14, 0},   // victory
};
}  // namespace

void DrawHexMarks(App& app) {
  for (int y = 1; y <= kMapRows; ++y) {
    for (int x = 1; x <= kMapColumns; ++x) {
      const int column = HexScreenColumn(x), row = HexScreenRow(y);
      std::uint8_t ch = app.screen.ReadCharAt(column, row);
      // A blank would show no foreground colour, so a square stands in; other characters keep
      // their shape.
      if (ch == kBlank) ch = kMarkSquare;
      const char glyph = static_cast<char>(ch);
      // With bytes[0] = 1 and bytes[2] = 5 the hex is painted 15 on 0, then 14 on 0, which stays.
      for (const Mark& mark : kMarks)
        if (mark.applies(app.doc.map.At(x, y)))
          app.screen.WriteAt(column, row, mark.foreground, mark.background, std::string_view(&glyph, 1));
    }
  }
}

}  // namespace scn
