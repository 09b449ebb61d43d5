#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <span>

#include "format/records.h"
#include "format/scenario_counts.h"

namespace scn {

// What global unit editing gives the units of one player column.
struct GlobalUnitSettings {
  std::uint16_t experience_level = 0;
  std::uint8_t experience_bar = 0;
  std::uint8_t entrenchment = 0;
  std::uint8_t strength = 0;  // 0: the strengths stay as they are
};
using GlobalSettingsByPlayer = std::array<GlobalUnitSettings, kPlayerCount>;

// What switch unit codes gives every unit of one code.
struct SwitchUnitRequest {
  std::uint16_t from_code = 0;
  std::uint16_t to_code = 0;
  std::uint16_t appearance = 0;
  std::uint16_t mount_code = 0;
  std::uint16_t name_entry = 0;  // 0: each unit keeps its own
};


// The rules of the bulk tools, over the units in use (a draft of them: see EditUnitsInOneStep).
//
// Gives each unit of players 1 to 4 its column's settings, but only for the stats still at their
// defaults (experience 0, bars 0, entrenchment 0, current strength 10).
void ApplyGlobalSettings(std::span<UnitRecord> units, const GlobalSettingsByPlayer& settings);

// Sets every unit's experience level to its bars x 100 plus one draw of 0..99.
void FitExperience(std::span<UnitRecord> units, std::mt19937& generator);

// Turns every unit of the request's code into one of the new code.
void SwitchCodes(std::span<UnitRecord> units, const SwitchUnitRequest& request);

// Repairs each unit's position (see RepairUnitPosition).
void RepairUnitPositions(std::span<UnitRecord> units);

}  // namespace scn
