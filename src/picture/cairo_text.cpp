/*
 * Turns text into positioned glyphs and paints them in batches. The single-text calls build a
 * TextBatch for one text, which is painted as the batch goes out of scope, so they share the path
 * through Add, Draw and ShowGlyphs. A batch takes the font when it is built but the colour when it
 * draws, so SetFont has to come before the batch.
 */
#include "picture/cairo_text.h"

#include <string>

#include "format/text/printable_text.h"
#include "picture/paint.h"
#include "picture/palette.h"

namespace scn::picture {

namespace {

// Taking off the bearing anchors the ink rather than the pen position: with x 100, x_bearing 1 and
// width 10, kLeft gives 99, kCentre 94 and kRight 89.
double AnchoredX(const cairo_text_extents_t& ext, double x, Anchor anchor) {
  switch (anchor) {
    case Anchor::kLeft: return x - ext.x_bearing;
    case Anchor::kCentre: return x - ext.x_bearing - ext.width / 2;
    case Anchor::kRight: return x - ext.x_bearing - ext.width;
  }
  return x;
}

}  // namespace

void SetRgb(cairo_t* cr, std::uint32_t rgb) {
  const Colour c = Rgb(rgb);
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void SetFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

void DrawText(cairo_t* cr, std::string_view text, Point at, Anchor anchor) {
  TextBatch one(cr);
  one.Add(text, at, anchor);
}

void DrawTextOnBaseline(cairo_t* cr, std::string_view text, Point at, Anchor anchor) {
  TextBatch one(cr);
  one.Add(text, at, anchor, Baseline::kAtY);
}

TextBatch::TextBatch(cairo_t* cr) : cr_(cr), font_(cairo_scaled_font_reference(cairo_get_scaled_font(cr))) {}

TextBatch::~TextBatch() {
  Draw();
  cairo_scaled_font_destroy(font_);
}

void TextBatch::Add(std::string_view text, Point at, Anchor anchor, Baseline baseline) {
  const std::string utf8 = PrintableText(text, Unprintable::kReplacement);
  cairo_text_extents_t ext;
  cairo_scaled_font_text_extents(font_, utf8.c_str(), &ext);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  // y_bearing is negative for ink above the baseline: with y 50, y_bearing -9 and height 12 the
  // baseline lands at 53 and the box spans 44 to 56. A text that fails to convert adds no glyphs.
  if (cairo_scaled_font_text_to_glyphs(font_, AnchoredX(ext, at.x, anchor),
                                       baseline == Baseline::kAtY ? at.y : at.y - ext.y_bearing - ext.height / 2,
                                       utf8.data(), static_cast<int>(utf8.size()), &glyphs, &count, nullptr, nullptr,
                                       nullptr) == CAIRO_STATUS_SUCCESS)
    glyphs_.insert(glyphs_.end(), glyphs, glyphs + count);
  cairo_glyph_free(glyphs);
}

void TextBatch::Draw() {
  ShowGlyphs(cr_, glyphs_);
  glyphs_.clear();
}

}  // namespace scn::picture
