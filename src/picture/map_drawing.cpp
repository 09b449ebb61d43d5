#include "picture/map_drawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "picture/cairo_text.h"
#include "picture/legend.h"
#include "picture/paint.h"
#include "picture/palette.h"
#include "picture/symbols.h"
#include "format/terrain_glyphs.h"

namespace scn::picture {

namespace {

constexpr double kMargin = 12, kTitleBand = 52, kLegendGap = 24;
constexpr std::uint32_t kBackgroundRgb = 0xFFFFFF, kInkRgb = 0x000000, kGridRgb = 0x202020,
                        kLabelRgb = 0xFFFFFF;
constexpr double kSmallestLabelledHex = 12;  // below this the x,y labels would not be readable

double RulerFontSize(double hex_size) { return std::clamp(hex_size * 0.6, 7.0, 12.0); }

// The hex editor counts columns and rows from 0, so the picture does too: hex (x, y) of the map
// is labelled x - 1, y - 1.
int ShownNumber(int n) { return n - 1; }

// Every column and row number when they fit, else 0 and every fifth.
bool RulerLabels(int n, double hex_size) { return hex_size >= 9 || ShownNumber(n) % 5 == 0; }

void TracePath(cairo_t* cr, const std::array<Point, 6>& corners) {
  cairo_move_to(cr, corners[0].x, corners[0].y);
  for (std::size_t i = 1; i < corners.size(); ++i) cairo_line_to(cr, corners[i].x, corners[i].y);
  cairo_close_path(cr);
}

std::array<Point, 6> CornersInPicture(const PictureFrame& frame, int x, int y) {
  auto corners = frame.grid.Corners(x, y);
  for (Point& p : corners) p = {p.x + frame.map_origin.x, p.y + frame.map_origin.y};
  return corners;
}

struct HexRows {
  int first, last;
};

// The rows of hexes whose drawing can reach what `cr` draws on: a raster picture is drawn in
// bands (picture_file.cpp), and a band need not build the paths of hexes far off it. All that a
// hex shows lies within two hex sizes of its centre.
HexRows RowsInView(cairo_t* cr, const PictureFrame& frame) {
  const double reach = 2 * frame.grid.Size();
  HexRows rows{kMapRows + 1, 0};
  for (int y = 1; y <= kMapRows; ++y) {
    const double a = frame.HexCentre(1, y).y, b = frame.HexCentre(2, y).y;  // columns may be offset
    if (Reaches(cr, std::min(a, b) - reach, std::max(a, b) + reach)) {
      rows.first = std::min(rows.first, y);
      rows.last = std::max(rows.last, y);
    }
  }
  return rows;
}

// Every hex (x, y) in view, row by row.
template <typename F>
void ForEachHex(cairo_t* cr, const PictureFrame& frame, F&& f) {
  const HexRows rows = RowsInView(cr, frame);
  for (int y = rows.first; y <= rows.last; ++y)
    for (int x = 1; x <= kMapColumns; ++x) f(x, y);
}

void DrawTitle(cairo_t* cr, const MapScene& scene) {
  if (!Reaches(cr, 0, kMargin + kTitleBand)) return;
  SetRgb(cr, kInkRgb);
  SetFont(cr, 18, true);
  DrawTextOnBaseline(cr, scene.title, {kMargin, kMargin + 18});
  SetFont(cr, 12);
  DrawTextOnBaseline(cr, scene.subtitle, {kMargin, kMargin + 38});
}

void DrawRuler(cairo_t* cr, const PictureFrame& frame) {
  const double size = frame.grid.Size(), gap = 4;
  SetRgb(cr, kInkRgb);
  SetFont(cr, RulerFontSize(size));
  const double column_numbers = frame.map_origin.y - gap - RulerFontSize(size) / 2, reach = RulerFontSize(size);
  for (int x = 1; x <= kMapColumns; ++x)
    if (RulerLabels(x, size) && Reaches(cr, column_numbers - reach, column_numbers + reach))
      DrawText(cr, std::to_string(ShownNumber(x)), {frame.HexCentre(x, 1).x, column_numbers}, Anchor::kCentre);
  for (int y = 1; y <= kMapRows; ++y) {
    const double at = frame.HexCentre(1, y).y;
    if (RulerLabels(y, size) && Reaches(cr, at - reach, at + reach))
      DrawText(cr, std::to_string(ShownNumber(y)), {frame.map_origin.x - gap, at}, Anchor::kRight);
  }
}

// A vector picture: one path a hex, filled and outlined, which cairo writes as one element, so
// each hexagon stands for its hex and the outlines need no second path.
void DrawHexesOneByOne(cairo_t* cr, const MapScene& scene, const PictureFrame& frame, double line_width) {
  ForEachHex(cr, frame, [&](int x, int y) {
    cairo_new_path(cr);
    TracePath(cr, CornersInPicture(frame, x, y));
    FillAndOutline(cr, TerrainRgb(TerrainAt(scene, x, y)), kGridRgb, line_width);
  });
}

// The hexagon of hex (x, y) with every side moved `by` pixels out (in, where `by` is below 0).
std::array<Point, 6> CornersMovedOut(const PictureFrame& frame, int x, int y, double by) {
  const Point c = frame.HexCentre(x, y);
  const double scale = (frame.grid.Size() + by / std::cos(std::numbers::pi / 6)) / frame.grid.Size();
  auto corners = CornersInPicture(frame, x, y);
  for (Point& p : corners) p = {c.x + (p.x - c.x) * scale, c.y + (p.y - c.y) * scale};
  return corners;
}

bool OnTheMapsEdge(int x, int y) { return x == 1 || y == 1 || x == kMapColumns || y == kMapRows; }

// A raster picture: the grid is what the hexes leave of a ground in the grid's colour, each hex
// filled in its terrain's colour half a line inside its edges, the hexes of one colour in one
// fill. That is the stroke's pixels in a third of the time a stroke of every edge takes. The
// ground needs smoothing only where it shows its own edge: along the outside of the map.
void DrawHexesByColour(cairo_t* cr, const MapScene& scene, const PictureFrame& frame, double line_width) {
  const double half_line = line_width / 2;
  for (const bool outside : {false, true}) {
    cairo_set_antialias(cr, outside ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_new_path(cr);
    ForEachHex(cr, frame, [&](int x, int y) {
      if (OnTheMapsEdge(x, y) == outside) TracePath(cr, CornersMovedOut(frame, x, y, half_line));
    });
    FillPath(cr, kGridRgb);
  }
  std::map<std::uint32_t, std::vector<std::pair<int, int>>> hexes_of;
  ForEachHex(cr, frame, [&](int x, int y) { hexes_of[TerrainRgb(TerrainAt(scene, x, y))].push_back({x, y}); });
  for (const auto& [rgb, hexes] : hexes_of) {
    cairo_new_path(cr);
    for (const auto& [x, y] : hexes) TracePath(cr, CornersMovedOut(frame, x, y, -half_line));
    FillPath(cr, rgb);
  }
}

// The terrain fills with the grid over them.
void DrawHexes(cairo_t* cr, const MapScene& scene, const PictureFrame& frame) {
  const double line_width = std::max(0.5, frame.grid.Size() / 16);
  if (IsVector(cr)) DrawHexesOneByOne(cr, scene, frame, line_width);
  else DrawHexesByColour(cr, scene, frame, line_width);
}

std::string FeatureText(std::uint8_t glyph) {
  if (glyph == 0xB0) return "\xE2\x96\x91";  // the light shade block
  return std::string(1, static_cast<char>(glyph));
}

void DrawFeatures(cairo_t* cr, const MapScene& scene, const PictureFrame& frame) {
  SetRgb(cr, kLabelRgb);
  SetFont(cr, frame.grid.Size() * 0.8, true);
  TextBatch features(cr);
  ForEachHex(cr, frame, [&](int x, int y) {
    const auto code = TerrainAt(scene, x, y);
    const auto glyph = code ? TerrainGlyphFor(*code) : std::nullopt;
    if (glyph && glyph->ch != ' ') features.Add(FeatureText(glyph->ch), frame.HexCentre(x, y), Anchor::kCentre);
    if (x == kMapColumns) features.Draw();
  });
}

void DrawMarks(cairo_t* cr, const MapScene& scene, const PictureFrame& frame) {
  const double size = frame.grid.Size(), r = size * 0.12, step = size * 0.32;
  ForEachHex(cr, frame, [&](int x, int y) {
    const Point c = frame.HexCentre(x, y);
    for (std::size_t i = 0; i < kHexMarks.size(); ++i)
      if (HexHasMark(scene.map.At(x, y), kHexMarks[i]))
        DrawMarkSymbol(cr, kHexMarks[i], {c.x + (static_cast<double>(i) - 1.5) * step, c.y - size * 0.55}, r);
  });
}

void DrawHexLabels(cairo_t* cr, const PictureFrame& frame) {
  const double size = frame.grid.Size();
  if (size < kSmallestLabelledHex) return;
  SetRgb(cr, kLabelRgb);
  SetFont(cr, size * 0.3);
  TextBatch labels(cr);
  ForEachHex(cr, frame, [&](int x, int y) {
    const Point c = frame.HexCentre(x, y);
    labels.Add(std::to_string(ShownNumber(x)) + "," + std::to_string(ShownNumber(y)), {c.x, c.y + size * 0.6}, Anchor::kCentre);
    if (x == kMapColumns) labels.Draw();
  });
}

// The first unit of a hex in file order lies on top; the counter says how many share it and
// whether one of them stands there by the unit editor's repair.
void DrawUnits(cairo_t* cr, const MapScene& scene, const PictureFrame& frame) {
  struct OnHex {
    int count = 0;
    bool repaired = false, drawn = false;
  };
  std::map<std::pair<int, int>, OnHex> on_hex;
  for (const UnitCounter& u : scene.units) {
    OnHex& hex = on_hex[{u.x, u.y}];
    ++hex.count;
    hex.repaired = hex.repaired || u.repaired;
  }
  const HexRows rows = RowsInView(cr, frame);
  for (const UnitCounter& u : scene.units) {
    OnHex& hex = on_hex[{u.x, u.y}];
    if (hex.drawn || u.y < rows.first || u.y > rows.last) continue;
    DrawUnitCounter(cr, frame.HexCentre(u.x, u.y), frame.grid.Size(), {u.player, u.unit_code, hex.count, hex.repaired});
    hex.drawn = true;
  }
}

}  // namespace

PictureFrame FrameOf(const PictureOptions& options) {
  const HexGeometry grid(options.layout, options.hex_size, kMapColumns, kMapRows);
  const double ruler = RulerFontSize(options.hex_size);
  const Point map_origin{kMargin + ruler * 2 + 8, kMargin + kTitleBand + ruler + 8};
  const Point legend_origin{map_origin.x + grid.Width() + kLegendGap, map_origin.y};
  const double width = legend_origin.x + LegendWidth() + kMargin;
  const double height =
      std::max(map_origin.y + grid.Height(), legend_origin.y + LegendHeight(options.marks, options.units)) + kMargin;
  return {grid, map_origin, legend_origin, width, height};
}

void DrawMapPicture(cairo_t* cr, const MapScene& scene, const PictureOptions& options) {
  const PictureFrame frame = FrameOf(options);
  PaintAll(cr, kBackgroundRgb);
  DrawTitle(cr, scene);
  DrawRuler(cr, frame);
  DrawHexes(cr, scene, frame);
  DrawFeatures(cr, scene, frame);
  if (options.marks) DrawMarks(cr, scene, frame);
  DrawHexLabels(cr, frame);
  if (options.units) DrawUnits(cr, scene, frame);
  DrawLegend(cr, scene, options, frame.legend_origin);
}

}  // namespace scn::picture
