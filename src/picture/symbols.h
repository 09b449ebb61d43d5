#pragma once
#include <cairo.h>

#include "picture/hex_layout.h"
#include "format/hex_mark_rules.h"

namespace scn::picture {

// A mark's symbol of radius `r` around `at`, in its colour with a dark outline.
void DrawMarkSymbol(cairo_t* cr, HexMark kind, Point at, double r);

// A unit counter: a rounded box in the player's colour with the unit code on it, and the number
// of units on the hex in a corner when there is more than one.
void DrawUnitCounter(cairo_t* cr, Point centre, double hex_size, unsigned player, unsigned unit_code,
                     int units_on_hex);

}  // namespace scn::picture
