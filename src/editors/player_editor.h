#pragma once
#include "app.h"

namespace scn {

// Player selection, then the player data form (F2).
void SelectPlayer(App& app);

}  // namespace scn
