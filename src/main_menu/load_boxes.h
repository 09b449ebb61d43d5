#pragma once
#include "screen/console.h"

namespace scn {

// The two boxes a load can show, in the form of every message box, closed with Esc.
void ShowTooManyUnitsBox(UiContext& ui, int total);
void ShowCountMismatchBox(UiContext& ui, int read, unsigned total);

}  // namespace scn
