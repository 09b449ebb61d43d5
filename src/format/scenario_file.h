#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "format/file_blocks.h"
#include "format/records.h"
#include "format/unit_count.h"

namespace scn {

// 40 rows of 45 cells, row after row; columns and rows counted from 1.
struct HexMap {
  static constexpr std::size_t kSize = 6u * kMapColumns * kMapRows;
  std::array<HexCell, kMapColumns * kMapRows> cells{};

  HexCell& At(int x, int y) { return cells[static_cast<std::size_t>((y - 1) * kMapColumns + (x - 1))]; }
  const HexCell& At(int x, int y) const {
    return cells[static_cast<std::size_t>((y - 1) * kMapColumns + (x - 1))];
  }
  friend bool operator==(const HexMap&, const HexMap&) = default;
};

// The five blocks of a scenario as records, with room for every unit slot; players and units
// are indexed from 1, as everywhere in the program.
struct ScenarioRecords {
  ScenarioHeader header{};
  PlayerRecords players{};
  HexMap map{};
  GeneralMapRecord general_map{};
  std::array<UnitRecord, kMaxUnits> units{};
  std::int16_t unit_count = 0;

  // The units in use: entries 1 to this number (UnitCount, within 0 to kMaxUnits).
  int UnitsInUse() const { return std::clamp<int>(unit_count, 0, kMaxUnits); }

  PlayerRecord& Player(int p) { return players[static_cast<std::size_t>(p - 1)]; }
  const PlayerRecord& Player(int p) const { return players[static_cast<std::size_t>(p - 1)]; }
  UnitRecord& Unit(int u) { return units[static_cast<std::size_t>(u - 1)]; }
  const UnitRecord& Unit(int u) const { return units[static_cast<std::size_t>(u - 1)]; }
};

// The byte layout of a .scn file: five blocks, no signature, little-endian.
namespace scnfile {
inline constexpr std::size_t kHeaderOffset = Block(BlockId::kHeader).offset;
inline constexpr std::size_t kPlayersOffset = Block(BlockId::kPlayers).offset;
inline constexpr std::size_t kMapOffset = Block(BlockId::kMap).offset;
inline constexpr std::size_t kGeneralMapOffset = Block(BlockId::kGeneralMap).offset;
inline constexpr std::size_t kUnitsOffset = Block(BlockId::kUnits).offset;
inline constexpr std::size_t kFixedSize = kUnitsOffset;  // the four fixed blocks
inline constexpr std::size_t kUnitSize = UnitRecord::kSize;
// No load ever looks past this byte.
inline constexpr std::size_t kLongestRead = Block(BlockId::kUnits).End();

constexpr std::size_t CellOffset(int x, int y) {
  return Block(BlockId::kMap).RecordOffset(static_cast<std::size_t>((y - 1) * kMapColumns + (x - 1)));
}
constexpr std::size_t UnitOffset(int u) {
  return Block(BlockId::kUnits).RecordOffset(static_cast<std::size_t>(u - 1));
}
}  // namespace scnfile

// Everything a load takes from a file, checked and ready to go into the document.
struct ScenarioImage {
  ScenarioHeader header{};
  PlayerRecords players{};
  HexMap map{};
  GeneralMapRecord general_map{};
  std::vector<UnitRecord> units;  // the records read, unit 1 first
};

struct ParsedScenario {
  ScenarioImage image;    // image.units: the `units.read` records the load reads
  UnitRecordCount units;  // the unit records the bytes hold, those read, and the load's boxes
};

// A checked scenario, or why the bytes are not one (a sentence for the user).
struct ParseResult {
  std::optional<ParsedScenario> scenario;
  std::string error;
};

ParseResult ParseScenario(std::span<const std::uint8_t> bytes);

// Unit records 1 to `count` of a file's bytes, which hold at least that many.
std::vector<UnitRecord> UnitRecordsOf(std::span<const std::uint8_t> bytes, std::size_t count);

// Replaces the four fixed blocks and unit slots 1 to the records read, and sets UnitCount;
// slots above keep what they held.
void CopyScenario(const ScenarioImage& image, ScenarioRecords& records);

// The five blocks as the records hold them: 11,350 + 65 x UnitCount bytes.
std::vector<std::uint8_t> ScenarioBlocks(const ScenarioRecords& records);

}  // namespace scn
