/*
 * Gathers what the picture shows from a scenario and its optional map file. SceneOf fills in the
 * texts, hexes and terrain, then tries the position repair on each unit and either lists the unit
 * or counts it as off the map. TerrainAt reads the terrain back by hex and gives nothing where the
 * map file is absent or too short.
 */
#include "picture/map_scene.h"

#include <cstdio>

#include "format/country_names.h"
#include "format/unit_position_repair.h"

namespace scn::picture {

namespace {

// The date as stored, year counted from 1900 in 16-bit arithmetic as the game adds it.
std::string DateOf(const ScenarioHeader& h) {
  // A stored 45 gives 1945, while 63636 + 1900 = 65536 wraps to 0000.
  const unsigned year = (h.Get(header::DateYear) + 1900u) & 0xFFFFu;
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", year, h.Get(header::DateMonth), h.Get(header::DateDay));
  return text;
}

std::vector<std::string> PlayerNames(const PlayerRecords& players) {
  std::vector<std::string> names;
  for (int p = 1; p <= kPlayerCount; ++p) names.push_back(PlayerLabel(players, p));
  return names;
}

}  // namespace

MapScene SceneOf(const ScenarioImage& scenario, const std::string& file_name,
                 const std::optional<MapFileContents>& map) {
  MapScene scene;
  scene.title = file_name;
  scene.subtitle = "Date " + DateOf(scenario.header) + "    Name entry " +
                   std::to_string(scenario.header.Get(header::ScenarioNameEntry));
  scene.map = scenario.map;
  if (map) scene.terrain = map->terrain;
  scene.player_names = PlayerNames(scenario.players);
  for (const UnitRecord& stored : scenario.units) {
    // The repair works on a copy, so that `stored` still tells below whether the unit was off the
    // map to begin with.
    UnitRecord u = stored;
    RepairUnitPosition(u);
    if (!UnitOnMap(u)) {
      ++scene.units_off_map;
      continue;
    }
    const bool repaired = !UnitOnMap(stored);
    scene.units_repaired += repaired;
    // Stored positions count from 0, the scene's hexes from 1.
    scene.units.push_back({static_cast<int>(u.Get(unit::HexPositionX)) + 1,
                           static_cast<int>(u.Get(unit::HexPositionY)) + 1, u.Get(unit::Player),
                           u.Get(unit::UnitCode), repaired});
  }
  return scene;
}

std::optional<std::uint8_t> TerrainAt(const MapScene& scene, int x, int y) {
  // Hex (1, 1) is tile 0 and (3, 2) is tile kMapColumns + 2. x must lie within 1 to kMapColumns:
  // one column further would read the first tile of the next row.
  const auto k = static_cast<std::size_t>((y - 1) * kMapColumns + (x - 1));
  if (k >= scene.terrain.size()) return std::nullopt;
  return scene.terrain[k];
}

}  // namespace scn::picture
