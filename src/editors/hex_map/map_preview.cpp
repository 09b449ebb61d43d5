/*
 * Draws the scenario's terrain from its map file, with optional legends. DrawMapPreview finds the
 * file through the scenario's file name and the map name in the general map record, reads it, and
 * hands the contents to the two drawing helpers. The frame has to be on the screen already, since
 * hexes without a glyph are left as they are.
 */
#include "editors/hex_map/map_preview.h"

#include <string>

#include "files/map_file_lookup.h"
#include "format/pc_colors.h"
#include "format/terrain_glyphs.h"
#include "screen/window.h"

namespace scn {

namespace {
// These colours are written out here and not read from kHexMarkLooks, so a change of the looks has
// to be made in both places.
constexpr ScreenText kMarkLegend[] = {
    {32, 45, kYellow, kBlack, "\xFE"},     {34, 45, kWhite, kBlue, ": Victory Hex"},
    {32, 46, kRed, kBlack, "\xFE"},        {34, 46, kWhite, kBlue, ": Supply Hex"},
    {32, 47, kWhite, kBlack, "\xFE"},      {34, 47, kWhite, kBlue, ": Ownership Hex"},
    {32, 48, kWhite, kLightGrey, "\xFE"},  {34, 48, kWhite, kBlue, ": Deployment Hex"},
};

constexpr ScreenText kTerrainLegend[] = {
    {3, 45, kWhite, kBlue, "o : City"},
    {3, 46, kWhite, kBlue, "* : Port"},
    {3, 47, kWhite, kBlue, "= : Airfield"},
    {3, 48, kWhite, kBlue, "+ : Hill/Mountian"},
};

void DrawPlayField(TextScreen& screen, const MapFileContents& map) {
  const std::string line = "Play field : (" + std::to_string(map.play_field_width) + "," +
                           std::to_string(map.play_field_height) + ")";
  screen.WriteAt(3, 2, kWhite, kBlue, line);
}

void DrawTerrain(TextScreen& screen, const MapFileContents& map) {
  for (std::size_t k = 0; k < map.terrain.size(); ++k) {
    const auto glyph = TerrainGlyphFor(map.terrain[k]);
    if (!glyph) continue;
    // Terrain is stored row after row, 45 hexes to a row: k = 100 gives x = 11, y = 3, which lands
    // on screen column 14, row 6.
    const int x = static_cast<int>(k % 45) + 1, y = static_cast<int>(k / 45) + 1;
    const char ch = static_cast<char>(glyph->ch);
    screen.WriteAt(HexScreenColumn(x), HexScreenRow(y), kWhite, glyph->background, std::string_view(&ch, 1));
  }
}
}  // namespace

void DrawMapPreview(App& app, bool show_legend) {
  if (show_legend) WriteTexts(app.screen, kMarkLegend);
  const auto path = FindScenarioMapFile(".", app.doc.FileName(), MapFileNameOf(app.doc.Records().general_map));
  // The legend of the marks is already up at this point, as the marks come from the scenario and
  // not from the map file.
  if (!path) return;
  const auto map = ReadMapFile(*path);
  if (!map || !map->header_read) return;
  DrawPlayField(app.screen, *map);
  DrawTerrain(app.screen, *map);
  if (show_legend) WriteTexts(app.screen, kTerrainLegend);
}

}  // namespace scn
