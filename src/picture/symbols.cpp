/*
 * Draws the mark symbols and unit counters out of simple cairo shapes. Each shape starts from an
 * empty path, is built around a centre point and is then handed to FillAndOutline, which clears
 * the path again. Sizes are fractions of the radius or hex size passed in, so a symbol scales as a
 * whole, except that outlines never get thinner than 0.5.
 */
#include "picture/symbols.h"

#include <cmath>
#include <numbers>
#include <string>

#include "picture/cairo_text.h"
#include "picture/paint.h"
#include "picture/palette.h"

namespace scn::picture {

namespace {

constexpr std::uint32_t kOutlineRgb = 0x101010;

// With `inner` below 1 the corner count doubles and every odd point is pulled in to r * inner,
// which makes a star: 5 corners give 10 points, 36 degrees apart. cairo's y grows downwards, so a
// first angle of -90 puts a corner at the top.
void RegularPolygon(cairo_t* cr, Point at, double r, int corners, double first_degrees, double inner = 1.0) {
  const int points = inner < 1.0 ? corners * 2 : corners;
  for (int i = 0; i < points; ++i) {
    const double radius = (i % 2 == 1 && inner < 1.0) ? r * inner : r;
    const double angle = (first_degrees + 360.0 * i / points) * std::numbers::pi / 180.0;
    const double x = at.x + radius * std::cos(angle), y = at.y + radius * std::sin(angle);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void MarkPath(cairo_t* cr, HexMark kind, Point at, double r) {
  switch (kind) {
    case HexMark::kDeployment: RegularPolygon(cr, at, r * 1.15, 3, -90); break;
    case HexMark::kOwnership: cairo_rectangle(cr, at.x - r * 0.85, at.y - r * 0.85, r * 1.7, r * 1.7); break;
    case HexMark::kSupply: cairo_arc(cr, at.x, at.y, r, 0, 2 * std::numbers::pi); break;
    case HexMark::kVictory: RegularPolygon(cr, at, r * 1.25, 5, -90, 0.45); break;
  }
}

void RoundedBox(cairo_t* cr, Point centre, double width, double height, double radius) {
  const double left = centre.x - width / 2, top = centre.y - height / 2;
  const double right = left + width, bottom = top + height, pi = std::numbers::pi;
  // Without this, the first arc would be joined by a line to any current point. The four arcs run
  // clockwise from the top right, and cairo draws the straight sides between them itself.
  cairo_new_sub_path(cr);
  cairo_arc(cr, right - radius, top + radius, radius, -pi / 2, 0);
  cairo_arc(cr, right - radius, bottom - radius, radius, 0, pi / 2);
  cairo_arc(cr, left + radius, bottom - radius, radius, pi / 2, pi);
  cairo_arc(cr, left + radius, top + radius, radius, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

}  // namespace

void DrawMarkSymbol(cairo_t* cr, HexMark kind, Point at, double r) {
  cairo_new_path(cr);
  MarkPath(cr, kind, at, r);
  FillAndOutline(cr, MarkStyleOf(kind).rgb, kOutlineRgb, std::max(0.5, r * 0.25));
}

void DrawRepairedBadge(cairo_t* cr, Point at, double r) {
  cairo_new_path(cr);
  // Four corners starting at the top make a diamond.
  RegularPolygon(cr, at, r, 4, -90);
  FillAndOutline(cr, kRepairedRgb, kOutlineRgb, std::max(0.5, r * 0.2));
}

void DrawUnitCounter(cairo_t* cr, Point centre, double hex_size, const CounterLook& look) {
  // A hex size of 16 gives a box 17.6 by 9.92.
  const double width = hex_size * 1.1, height = hex_size * 0.62;
  cairo_new_path(cr);
  RoundedBox(cr, centre, width, height, hex_size * 0.1);
  FillAndOutline(cr, PlayerRgb(look.player), kOutlineRgb, std::max(0.5, hex_size / 16));

  SetRgb(cr, PlayerTextRgb(look.player));
  SetFont(cr, hex_size * 0.36, true);
  DrawText(cr, std::to_string(look.unit_code), centre, Anchor::kCentre);
  // Has to come before the return below, or a hex with a single unit would lose its badge.
  if (look.repaired) DrawRepairedBadge(cr, {centre.x - width / 2, centre.y + height / 2}, hex_size * 0.24);
  if (look.units_on_hex < 2) return;

  const Point corner{centre.x + width / 2, centre.y - height / 2};
  cairo_new_path(cr);
  cairo_arc(cr, corner.x, corner.y, hex_size * 0.22, 0, 2 * std::numbers::pi);
  FillAndOutline(cr, 0xFFFFFF, kOutlineRgb, std::max(0.5, hex_size / 24));
  SetFont(cr, hex_size * 0.28, true);
  DrawText(cr, std::to_string(look.units_on_hex), corner, Anchor::kCentre);
}

}  // namespace scn::picture
