/*
 * Builds the key as a flat list of rows and draws them one below the other at a fixed height. Rows
 * decides which sections appear and in what order. LegendHeight counts the list that Rows gives
 * and DrawLegend walks it, so the height set aside fits what is drawn as long as both get the same
 * marks and units settings.
 */
#include "picture/legend.h"

#include <string>
#include <vector>

#include "picture/cairo_text.h"
#include "picture/paint.h"
#include "picture/palette.h"
#include "picture/symbols.h"
#include "format/terrain_glyphs.h"

namespace scn::picture {

namespace {

constexpr double kWidth = 210, kRowHeight = 20, kSwatch = 14, kTextColumn = 24;
constexpr std::uint32_t kInkRgb = 0x000000, kOutlineRgb = 0x202020;

enum class RowKind { kHeading, kSwatch, kFeature, kMark, kPlayer, kRepaired, kNote };

// One record serves all kinds of row, and DrawRow reads just the fields its kind needs: rgb for
// swatches and features, glyph for features, mark for marks, player for players.
struct LegendRow {
  RowKind kind;
  std::string text;
  std::uint32_t rgb = 0;
  char glyph = ' ';
  HexMark mark = HexMark::kDeployment;
  unsigned player = 0;
};

struct Feature {
  char glyph;
  const char* label;
};
constexpr Feature kFeatures[] = {{'o', "City"}, {'*', "Port"}, {'=', "Airfield"}, {'+', "Hill/mountain"}};

// `scene` may be null when only the number of rows matters; the player rows then have empty names.
// Otherwise its player_names must hold kPlayerCount entries, as they are indexed unchecked.
std::vector<LegendRow> Rows(const MapScene* scene, bool marks, bool units, HexLayout layout) {
  std::vector<LegendRow> rows{{RowKind::kHeading, "Terrain"}};
  for (const TerrainSwatch& s : TerrainSwatches()) rows.push_back({RowKind::kSwatch, std::string(s.label), s.rgb});
  rows.push_back({RowKind::kSwatch, "Not known", kUnknownTerrainRgb});
  rows.push_back({RowKind::kHeading, "Features"});
  for (const Feature& f : kFeatures)
    rows.push_back({RowKind::kFeature, f.label, TerrainClassRgb(terrain_class::kLand), f.glyph});
  if (marks) {
    rows.push_back({RowKind::kHeading, "Marks"});
    for (const MarkStyle& m : MarkStyles()) rows.push_back({RowKind::kMark, std::string(m.label), 0, ' ', m.kind});
  }
  if (units) {
    rows.push_back({RowKind::kHeading, "Units (unit code)"});
    for (unsigned p = 0; p < kPlayerCount; ++p) {
      const std::string name = scene ? scene->player_names[p] : std::string();
      rows.push_back({RowKind::kPlayer, name, 0, ' ', HexMark::kDeployment, p});
    }
    rows.push_back({RowKind::kRepaired, "Position repaired"});
    rows.push_back({RowKind::kNote, "off the map in the file: drawn"});
    rows.push_back({RowKind::kNote, "where the unit editor moves it"});
  }
  rows.push_back({RowKind::kHeading, "Hexes"});
  rows.push_back({RowKind::kNote, "x,y as in the hex editor"});
  rows.push_back({RowKind::kNote, "Layout " + std::string(HexLayoutName(layout))});
  return rows;
}

// `at` is the middle of the left edge: at (100, 50) the square spans x 100 to 114 and y 43 to 57.
void DrawSwatch(cairo_t* cr, Point at, std::uint32_t rgb) {
  cairo_new_path(cr);
  cairo_rectangle(cr, at.x, at.y - kSwatch / 2, kSwatch, kSwatch);
  FillAndOutline(cr, rgb, kOutlineRgb, 1);
}

void DrawRow(cairo_t* cr, const LegendRow& row, Point at) {
  const Point symbol{at.x + kSwatch / 2, at.y};
  switch (row.kind) {
    // Returns early, or the shared text code at the end would write the heading a second time in
    // the plain font.
    case RowKind::kHeading:
      SetRgb(cr, kInkRgb);
      SetFont(cr, 13, true);
      DrawText(cr, row.text, at, Anchor::kLeft);
      return;
    case RowKind::kSwatch: DrawSwatch(cr, at, row.rgb); break;
    case RowKind::kFeature:
      DrawSwatch(cr, at, row.rgb);
      SetRgb(cr, 0xFFFFFF);
      SetFont(cr, 12, true);
      DrawText(cr, std::string(1, row.glyph), symbol, Anchor::kCentre);
      break;
    case RowKind::kMark: DrawMarkSymbol(cr, row.mark, symbol, kSwatch * 0.4); break;
    // The player's number, counted from 1, stands where a counter on the map shows its unit code.
    case RowKind::kPlayer: DrawUnitCounter(cr, symbol, kSwatch * 1.1, {row.player, row.player + 1}); break;
    case RowKind::kRepaired: DrawRepairedBadge(cr, symbol, kSwatch * 0.45); break;
    case RowKind::kNote: break;
  }
  // Set again after the symbol, since a feature row leaves white and the bold font behind.
  SetRgb(cr, kInkRgb);
  SetFont(cr, 12);
  DrawText(cr, row.text, {at.x + (row.kind == RowKind::kNote ? 0 : kTextColumn), at.y}, Anchor::kLeft);
}

}  // namespace

double LegendWidth() { return kWidth; }

// The layout changes only the wording of the last note, not the number of rows, so any value
// serves here.
double LegendHeight(bool marks, bool units) {
  return kRowHeight * static_cast<double>(Rows(nullptr, marks, units, HexLayout::kOddQ).size());
}

void DrawLegend(cairo_t* cr, const MapScene& scene, const PictureOptions& options, Point origin) {
  const auto rows = Rows(&scene, options.marks, options.units, options.layout);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The half puts y in the middle of the row: with origin.y 100, row 2 is centred on 150. The
    // test below reaches a full row height each way, double the row's own half, so a symbol or
    // text that overhangs its row is still drawn in a neighbouring band.
    const double y = origin.y + kRowHeight * (static_cast<double>(i) + 0.5);
    if (Reaches(cr, y - kRowHeight, y + kRowHeight)) DrawRow(cr, rows[i], {origin.x, y});
  }
}

}  // namespace scn::picture
