#pragma once
#include "editors/app.h"

namespace scn {

// The help menu and its paged topics (F6); works with or without a loaded scenario.
void ShowHelpMenu(App& app);

}  // namespace scn
