#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "format/record_field.h"

namespace scn::sample {

// Scenario and map files of our own, for the demo and for the tests.
inline constexpr const char* kDemoScenarioName = "DEMO.SCN";
inline constexpr const char* kDemoMapName = "DEMO.MAP";
inline constexpr const char* kMapDirectory = "SCENARIO";
inline constexpr int kDemoUnitCount = 36;

// Four players, 36 units on the map, owned land, supply, victory and deployment hexes, names.
std::vector<std::uint8_t> DemoScenario();
// A 10-byte header and 1,800 tiles of 7 bytes; the last six rows hold every terrain code 0..255.
std::vector<std::uint8_t> DemoMap();

// 11,350 + 65 x `records` + `trailing` bytes, every one drawn from `seed`, except the eight
// unit-count words, which announce `announced` units (0 to 524,280).
std::vector<std::uint8_t> RandomScenario(std::uint32_t seed, int announced, std::size_t records,
                                         std::size_t trailing = 0);

// NewUnits then CurrentUnits of players 1 to 4, written into a scenario file's bytes.
void SetUnitWords(std::vector<std::uint8_t>& file, const std::array<std::uint16_t, 8>& words);
// Field `field` of unit record `index` (counted from 0) of a scenario file's bytes.
void SetUnitField(std::vector<std::uint8_t>& file, int index, const RecordField& field, unsigned value);
// The announced total spread over the eight words.
void AnnounceUnits(std::vector<std::uint8_t>& file, int total);

}  // namespace scn::sample
