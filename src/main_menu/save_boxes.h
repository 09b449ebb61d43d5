#pragma once
#include "screen/console.h"

namespace scn {

// The box of a save that finds the work file changed by another program since it was loaded
// or last saved: F9 saves over it, Esc goes back without saving. True for F9.
bool MaySaveOverChangedFile(UiContext& ui);

}  // namespace scn
