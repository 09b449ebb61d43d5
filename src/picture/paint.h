#pragma once
#include <cairo.h>

#include <cstdint>
#include <span>

namespace scn::picture {

class SvgWriter;

// How the drawing puts its paths and glyphs on the picture: a raster picture paints them with
// cairo; a vector one, whose context carries an SvgWriter, has each written as an element. Each
// call that takes the current path clears it.
void DrawOn(cairo_t* cr, SvgWriter& writer);  // the context's paint goes to `writer` from here
bool IsVector(cairo_t* cr);
// Whether what lies between the heights `top` and `bottom` can show: a raster picture is drawn in
// bands, and a band need not build what lies wholly above or below it. Always, for a vector one.
bool Reaches(cairo_t* cr, double top, double bottom);

void FillPath(cairo_t* cr, std::uint32_t rgb);
// Filled, then outlined with a line `line_width` wide.
void FillAndOutline(cairo_t* cr, std::uint32_t fill, std::uint32_t line, double line_width);
void OutlinePath(cairo_t* cr, std::uint32_t line, double line_width);
void PaintAll(cairo_t* cr, std::uint32_t rgb);
// In the context's font and its source colour, which SetRgb set.
void ShowGlyphs(cairo_t* cr, std::span<const cairo_glyph_t> glyphs);

}  // namespace scn::picture
