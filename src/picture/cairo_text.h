#pragma once
#include <cairo.h>

#include <cstdint>
#include <string_view>

#include "picture/hex_layout.h"

namespace scn::picture {

void SetRgb(cairo_t* cr, std::uint32_t rgb);
void SetFont(cairo_t* cr, double size, bool bold = false);

enum class Anchor { kLeft, kCentre, kRight };

// Draws `text` (any bytes: malformed UTF-8 is replaced) with its box centred vertically on
// `at.y`, and its left edge, centre or right edge at `at.x`.
void DrawText(cairo_t* cr, std::string_view text, Point at, Anchor anchor);
// The same with the baseline at `at.y`.
void DrawTextOnBaseline(cairo_t* cr, std::string_view text, Point at, Anchor anchor = Anchor::kLeft);

}  // namespace scn::picture
