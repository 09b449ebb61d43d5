#pragma once
#include "editors/app.h"

namespace scn {

// Player selection, then the player data form (F2).
void SelectPlayer(App& app);

// The form of player p (1..4); its country fields open the countries list on F1.
void EditPlayerData(App& app, int player);

}  // namespace scn
