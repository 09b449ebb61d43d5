/*
 * Paints paths, whole pages and glyphs, either with cairo itself or through an SvgWriter. DrawOn
 * ties the writer to the context, and the paint calls look it up there, so it has to come before
 * the first paint of a vector picture. The path calls use up the current path either way, so
 * shapes can follow one another without regard to the kind of picture.
 */
#include "picture/paint.h"

#include <cmath>

#include "picture/cairo_text.h"
#include "picture/svg_writer.h"

namespace scn::picture {

namespace {

// cairo tells user data apart by the key's address, so the contents do not matter.
const cairo_user_data_key_t kWriterKey{};

SvgWriter* WriterOf(cairo_t* cr) { return static_cast<SvgWriter*>(cairo_get_user_data(cr, &kWriterKey)); }

std::uint32_t SourceRgb(cairo_t* cr) {
  double r = 0, g = 0, b = 0, a = 1;
  // A source that is not a plain colour leaves the values at opaque black.
  cairo_pattern_get_rgba(cairo_get_source(cr), &r, &g, &b, &a);
  // Rounds, because 128 / 255 * 255 may come out just under 128 and cutting it off would give 127.
  const auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
  return byte(r) << 16 | byte(g) << 8 | byte(b);
}

}  // namespace

// No destroy function is given: the context does not own the writer, which has to outlive the
// painting.
void DrawOn(cairo_t* cr, SvgWriter& writer) { cairo_set_user_data(cr, &kWriterKey, &writer, nullptr); }

bool IsVector(cairo_t* cr) { return WriterOf(cr) != nullptr; }

bool Reaches(cairo_t* cr, double top, double bottom) {
  if (IsVector(cr)) return true;
  double left, clip_top, right, clip_bottom;
  cairo_clip_extents(cr, &left, &clip_top, &right, &clip_bottom);
  // Touching counts: with a clip from 100 to 200, a span of 90 to 100 is drawn and one of 80 to 99
  // is not.
  return bottom >= clip_top && top <= clip_bottom;
}

// Either way the source colour is left as the last paint set it, and the line width too.
void FillPath(cairo_t* cr, std::uint32_t rgb) {
  SetRgb(cr, rgb);
  if (SvgWriter* svg = WriterOf(cr)) {
    svg->Path(cr, rgb, 0, 0);
    // cairo_fill clears the path itself; here it is done by hand, or the next shape would be added
    // to this one.
    cairo_new_path(cr);
  } else {
    cairo_fill(cr);
  }
}

void FillAndOutline(cairo_t* cr, std::uint32_t fill, std::uint32_t line, double line_width) {
  if (SvgWriter* svg = WriterOf(cr)) {
    svg->Path(cr, fill, line, line_width);  // one element, with its outline
    SetRgb(cr, line);
    cairo_set_line_width(cr, line_width);
    cairo_new_path(cr);
    return;
  }
  SetRgb(cr, fill);
  // Keeps the path, which OutlinePath still has to stroke.
  cairo_fill_preserve(cr);
  OutlinePath(cr, line, line_width);
}

void OutlinePath(cairo_t* cr, std::uint32_t line, double line_width) {
  SetRgb(cr, line);
  cairo_set_line_width(cr, line_width);
  if (SvgWriter* svg = WriterOf(cr)) {
    svg->Outline(cr, line, line_width);
    cairo_new_path(cr);
  } else {
    cairo_stroke(cr);
  }
}

void PaintAll(cairo_t* cr, std::uint32_t rgb) {
  SetRgb(cr, rgb);
  if (SvgWriter* svg = WriterOf(cr)) svg->PaintAll(rgb);
  else cairo_paint(cr);
}

void ShowGlyphs(cairo_t* cr, std::span<const cairo_glyph_t> glyphs) {
  if (glyphs.empty()) return;
  if (SvgWriter* svg = WriterOf(cr)) return svg->Glyphs(cr, glyphs, SourceRgb(cr));
  cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
}

}  // namespace scn::picture
