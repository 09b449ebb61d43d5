#include "picture/map_drawing.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "picture/cairo_text.h"
#include "picture/legend.h"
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

template <typename F>
void ForEachHex(F&& f) {
  for (int y = 1; y <= kMapRows; ++y)
    for (int x = 1; x <= kMapColumns; ++x) f(x, y);
}

void DrawTitle(cairo_t* cr, const MapScene& scene) {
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
  for (int x = 1; x <= kMapColumns; ++x)
    if (RulerLabels(x, size))
      DrawText(cr, std::to_string(ShownNumber(x)), {frame.HexCentre(x, 1).x, frame.map_origin.y - gap - RulerFontSize(size) / 2},
               Anchor::kCentre);
  for (int y = 1; y <= kMapRows; ++y)
    if (RulerLabels(y, size))
      DrawText(cr, std::to_string(ShownNumber(y)), {frame.map_origin.x - gap, frame.HexCentre(1, y).y}, Anchor::kRight);
}

// One path a hex, so each hexagon stands for its hex in a vector file.
void DrawTerrain(cairo_t* cr, const MapScene& scene, const PictureFrame& frame) {
  ForEachHex([&](int x, int y) {
    cairo_new_path(cr);
    TracePath(cr, CornersInPicture(frame, x, y));
    SetRgb(cr, TerrainRgb(TerrainAt(scene, x, y)));
    cairo_fill(cr);
  });
}

// The outlines as one path, drawn over the fills.
void DrawGrid(cairo_t* cr, const PictureFrame& frame) {
  cairo_new_path(cr);
  ForEachHex([&](int x, int y) { TracePath(cr, CornersInPicture(frame, x, y)); });
  SetRgb(cr, kGridRgb);
  cairo_set_line_width(cr, std::max(0.5, frame.grid.Size() / 16));
  cairo_stroke(cr);
}

std::string FeatureText(std::uint8_t glyph) {
  if (glyph == 0xB0) return "\xE2\x96\x91";  // the light shade block
  return std::string(1, static_cast<char>(glyph));
}

void DrawFeatures(cairo_t* cr, const MapScene& scene, const PictureFrame& frame) {
  SetRgb(cr, kLabelRgb);
  SetFont(cr, frame.grid.Size() * 0.8, true);
  ForEachHex([&](int x, int y) {
    const auto code = TerrainAt(scene, x, y);
    const auto glyph = code ? TerrainGlyphFor(*code) : std::nullopt;
    if (glyph && glyph->ch != ' ') DrawText(cr, FeatureText(glyph->ch), frame.HexCentre(x, y), Anchor::kCentre);
  });
}

void DrawMarks(cairo_t* cr, const MapScene& scene, const PictureFrame& frame) {
  const double size = frame.grid.Size(), r = size * 0.12, step = size * 0.32;
  ForEachHex([&](int x, int y) {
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
  ForEachHex([&](int x, int y) {
    const Point c = frame.HexCentre(x, y);
    DrawText(cr, std::to_string(ShownNumber(x)) + "," + std::to_string(ShownNumber(y)), {c.x, c.y + size * 0.6}, Anchor::kCentre);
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
  for (const UnitCounter& u : scene.units) {
    OnHex& hex = on_hex[{u.x, u.y}];
    if (hex.drawn) continue;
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
  SetRgb(cr, kBackgroundRgb);
  cairo_paint(cr);
  DrawTitle(cr, scene);
  DrawRuler(cr, frame);
  DrawTerrain(cr, scene, frame);
  DrawGrid(cr, frame);
  DrawFeatures(cr, scene, frame);
  if (options.marks) DrawMarks(cr, scene, frame);
  DrawHexLabels(cr, frame);
  if (options.units) DrawUnits(cr, scene, frame);
  DrawLegend(cr, scene, options, frame.legend_origin);
}

}  // namespace scn::picture
