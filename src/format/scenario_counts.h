#pragma once

namespace scn {

// How many of each record a scenario holds: four players, a map of 40 rows of 45 hexes, and
// room for 400 units.
inline constexpr int kPlayerCount = 4;
inline constexpr int kMapColumns = 45;
inline constexpr int kMapRows = 40;
inline constexpr int kMaxUnits = 400;

}  // namespace scn
