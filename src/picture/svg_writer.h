#pragma once
#include <cairo.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace scn::picture {

// Writes a picture as an SVG document, element by element, as the drawing paints it: each path
// filled and outlined is one <path>, each run of glyphs one group of <use> of the glyph's outline.
// It is the form cairo's SVG surface writes, made straight from the drawing's paths: cairo's own
// records every operation, plays it back and prints each of the 100,000 numbers with printf,
// which alone took two fifths of a whole run.
class SvgWriter {
 public:
  SvgWriter(double width, double height);
  ~SvgWriter();
  SvgWriter(const SvgWriter&) = delete;
  SvgWriter& operator=(const SvgWriter&) = delete;

  // The path of `cr` (which stays as it is), filled in `fill`, and outlined when `line_width` > 0.
  void Path(cairo_t* cr, std::uint32_t fill, std::uint32_t line, double line_width);
  void Outline(cairo_t* cr, std::uint32_t line, double line_width);
  void PaintAll(std::uint32_t rgb);
  // Glyphs of the scaled font of `cr`, in `rgb`.
  void Glyphs(cairo_t* cr, std::span<const cairo_glyph_t> glyphs, std::uint32_t rgb);

  // The whole document.
  std::vector<std::uint8_t> Finish() const;

 private:
  struct FontGlyphs {
    int number;
    std::map<unsigned long, std::string> symbols;  // glyph index -> the id of its outline's symbol
  };
  // The id of the glyph's outline, written into the definitions the first time.
  const std::string& SymbolOf(cairo_scaled_font_t* font, unsigned long glyph);
  void PathData(cairo_t* cr);

  double width_, height_;
  std::string defs_, body_;
  std::map<cairo_scaled_font_t*, FontGlyphs> fonts_;  // each held by a reference
  cairo_surface_t* scratch_surface_;
  cairo_t* scratch_;  // where glyph outlines are traced
};

}  // namespace scn::picture
