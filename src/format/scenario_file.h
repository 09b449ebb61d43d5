#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "format/file_blocks.h"
#include "format/records.h"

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

using PlayerRecords = std::array<PlayerRecord, kPlayerCount>;

// The five blocks of a scenario as records, with room for every unit slot; players and units
// are indexed from 1, as everywhere in the program.
struct ScenarioRecords {
  ScenarioHeader header{};
  PlayerRecords players{};
  HexMap map{};
  GeneralMapRecord general_map{};
  std::array<UnitRecord, kMaxUnits> units{};
  std::int16_t unit_count = 0;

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
inline constexpr int kTooManyAbove = 400;  // more announced than this: the too-many box
inline constexpr int kTooManyKeep = 399;   // ... and only this many are read
// No load ever looks past this byte.
inline constexpr std::size_t kLongestRead = Block(BlockId::kUnits).End();

constexpr std::size_t CellOffset(int x, int y) {
  return Block(BlockId::kMap).RecordOffset(static_cast<std::size_t>((y - 1) * kMapColumns + (x - 1)));
}
constexpr std::size_t UnitOffset(int u) {
  return Block(BlockId::kUnits).RecordOffset(static_cast<std::size_t>(u - 1));
}
}  // namespace scnfile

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
// slots above keep what they held.
void CopyScenario(const ScenarioImage& image, ScenarioRecords& records);

// The five blocks as the records hold them: 11,350 + 65 x UnitCount bytes.
std::vector<std::uint8_t> ScenarioBlocks(const ScenarioRecords& records);

}  // namespace scn
