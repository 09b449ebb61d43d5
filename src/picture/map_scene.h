#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/map_file.h"
#include "format/scenario_file.h"

namespace scn::picture {

// One unit drawn as a counter on its hex (x, y counted from 1).
struct UnitCounter {
  int x, y;
  unsigned player;  // as stored: 0 for player 1 up to 3 for player 4
  unsigned unit_code;
  bool repaired = false;  // stored off the map; (x, y) is where the unit editor moves it
};

// Everything the map picture shows, gathered from the scenario and its map file.
struct MapScene {
  std::string title;     // the scenario's file name
  std::string subtitle;  // its date and name entry number
  HexMap map{};
  std::vector<std::uint8_t> terrain;  // the tiles the map file covers, row by row; may be short
  std::vector<std::string> player_names;  // "Player 1 (Germany)", for the legend
  // The units in use where the unit editor shows them, file order: on their hex, or where its
  // entry repair moves a position off the map.
  std::vector<UnitCounter> units;
  int units_repaired = 0;  // units in use drawn where the repair moves them
  int units_off_map = 0;   // units in use that stay off the map even so, and are not drawn
};

// `map` is the map file as read, or nothing when it was not found.
MapScene SceneOf(const ScenarioImage& scenario, const std::string& file_name,
                 const std::optional<MapFileContents>& map);

// The terrain code of hex (x, y), or nothing when the map file does not cover it.
std::optional<std::uint8_t> TerrainAt(const MapScene& scene, int x, int y);

}  // namespace scn::picture
