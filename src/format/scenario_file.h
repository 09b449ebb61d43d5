#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/scenario_document.h"

namespace scn {

// The byte layout of a .scn file: five blocks, no signature, little-endian.
namespace scnfile {
inline constexpr std::size_t kHeaderOffset = 0;
inline constexpr std::size_t kPlayersOffset = 22;
inline constexpr std::size_t kMapOffset = 410;
inline constexpr std::size_t kGeneralMapOffset = 11210;
inline constexpr std::size_t kUnitsOffset = 11350;
inline constexpr std::size_t kFixedSize = kUnitsOffset;  // the four fixed blocks
inline constexpr std::size_t kUnitSize = UnitRecord::kSize;
inline constexpr int kTooManyAbove = 400;  // more announced than this: the too-many box
inline constexpr int kTooManyKeep = 399;   // ... and only this many are read
// No load ever looks past this byte.
inline constexpr std::size_t kLongestRead = kFixedSize + kUnitSize * kMaxUnits;

constexpr std::size_t CellOffset(int x, int y) {
  return kMapOffset + 6u * static_cast<std::size_t>(x - 1) + 270u * static_cast<std::size_t>(y - 1);
}
constexpr std::size_t UnitOffset(int u) {
  return kUnitsOffset + kUnitSize * static_cast<std::size_t>(u - 1);
}
}  // namespace scnfile

using PlayerRecords = std::array<PlayerRecord, kPlayerCount>;

// The unit records the players announce: NewUnits then CurrentUnits of players 1 to 4, summed
// in signed 16-bit arithmetic, wrapping on overflow as the game does.
std::int16_t HeaderUnitTotal(const PlayerRecords& players);
// The same eight words summed without wrapping: how a total that wrapped below 0 is shown.
unsigned AnnouncedUnitWords(const PlayerRecords& players);

// Everything a load takes from a file, checked and ready to go into the document.
struct ScenarioImage {
  ScenarioHeader header{};
  PlayerRecords players{};
  HexMap map{};
  GeneralMapRecord general_map{};
  std::vector<UnitRecord> units;  // the records read, unit 1 first
};

// The boxes a load shows, in this order.
struct LoadReport {
  std::optional<int> too_many_total;  // the too-many box, with the announced total
  struct Mismatch {
    int read;
    unsigned total;
  };
  std::optional<Mismatch> mismatch;  // the count-mismatch box
};

struct ParsedScenario {
  ScenarioImage image;
  LoadReport report;
};

// A checked scenario, or why the bytes are not one (a sentence for the user).
struct ParseResult {
  std::optional<ParsedScenario> scenario;
  std::string error;
};

ParseResult ParseScenario(std::span<const std::uint8_t> bytes);

// Replaces the four fixed blocks and unit slots 1 to the records read, and sets UnitCount;
// slots above keep what they held. The document then holds no unsaved change.
void ApplyScenario(const ScenarioImage& image, ScenarioDocument& doc);

// The five blocks as the document holds them: 11,350 + 65 x UnitCount bytes.
std::vector<std::uint8_t> ScenarioBlocks(const ScenarioDocument& doc);

}  // namespace scn
