#pragma once
#include <cairo.h>

#include "picture/hex_layout.h"
#include "format/hex_mark_rules.h"

namespace scn::picture {

// A mark's symbol of radius `r` around `at`, in its colour with a dark outline.
void DrawMarkSymbol(cairo_t* cr, HexMark kind, Point at, double r);

// A unit counter: a rounded box in the player's colour with the unit code on it, the number of
// units on the hex in a corner when there is more than one, and the repaired badge in the
// opposite corner when a unit of the hex stands where the unit editor's repair moves it.
struct CounterLook {
  unsigned player, unit_code;
  int units_on_hex = 1;
  bool repaired = false;
};
void DrawUnitCounter(cairo_t* cr, Point centre, double hex_size, const CounterLook& look);

// The repaired badge of radius `r` around `at`.
void DrawRepairedBadge(cairo_t* cr, Point at, double r);

}  // namespace scn::picture
