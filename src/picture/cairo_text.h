#pragma once
#include <cairo.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "picture/hex_layout.h"

namespace scn::picture {

void SetRgb(cairo_t* cr, std::uint32_t rgb);
void SetFont(cairo_t* cr, double size, bool bold = false);

enum class Anchor { kLeft, kCentre, kRight };
// Where a text's y lies: the middle of its box, or its baseline.
enum class Baseline { kBoxCentred, kAtY };

// Draws `text` (any bytes: malformed UTF-8 is replaced) with its box centred vertically on
// `at.y`, and its left edge, centre or right edge at `at.x`.
void DrawText(cairo_t* cr, std::string_view text, Point at, Anchor anchor);
// The same with the baseline at `at.y`.
void DrawTextOnBaseline(cairo_t* cr, std::string_view text, Point at, Anchor anchor = Anchor::kLeft);

// Many texts in the context's font and colour, each placed as DrawText places it, drawn in one
// operation: a row of hex labels costs what one label costs alone, and is one group in the SVG.
// A raster picture draws a batch through a mask as large as the batch's extent, so a batch
// should span a row rather than the whole map.
class TextBatch {
 public:
  explicit TextBatch(cairo_t* cr);
  ~TextBatch();
  TextBatch(const TextBatch&) = delete;
  TextBatch& operator=(const TextBatch&) = delete;

  void Add(std::string_view text, Point at, Anchor anchor, Baseline baseline = Baseline::kBoxCentred);
  // Draws what was added, and nothing more after.
  void Draw();

 private:
  cairo_t* cr_;
  cairo_scaled_font_t* font_;
  std::vector<cairo_glyph_t> glyphs_;
};

}  // namespace scn::picture
