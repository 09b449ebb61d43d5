#pragma once
#include "screen/console.h"

namespace scn {

// The terminal itself is taken and given back by the console; these set the screen the program
// starts and ends with: 80 x 25 with the cursor hidden, and at the end a cleared screen with the
// normal cursor.
void SaveVideoMode(UiContext& ui);
void RestoreVideoMode(UiContext& ui);

}  // namespace scn
