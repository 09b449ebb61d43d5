/*
 * Recolours the map hex by hex, taking each character from the screen rather than from the map
 * file. The terrain must therefore be drawn first and the hex cursor lifted, or its block would be
 * taken for terrain.
 */
#include "editors/hex_map/hex_marks.h"

#include "editors/hex_map/map_preview.h"
#include "format/hex_mark_looks.h"

namespace scn {

namespace {
constexpr std::uint8_t kBlank = ' ', kMarkSquare = 0xFE;
}  // namespace

void DrawHexMarks(App& app) {
  for (int y = 1; y <= kMapRows; ++y) {
    for (int x = 1; x <= kMapColumns; ++x) {
      const int column = HexScreenColumn(x), row = HexScreenRow(y);
      std::uint8_t ch = app.screen.ReadCharAt(column, row);
      // A blank would show no foreground colour, so the mark gets a square to carry it.
      if (ch == kBlank) ch = kMarkSquare;
      const char glyph = static_cast<char>(ch);
      for (const HexMarkLook& mark : kHexMarkLooks)
        if (HexHasMark(app.doc.Records().map.At(x, y), mark.kind))
          app.screen.WriteAt(column, row, mark.foreground, mark.background, std::string_view(&glyph, 1));
    }
  }
}

}  // namespace scn
