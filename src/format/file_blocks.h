#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "format/record_tables.h"
#include "format/scenario_counts.h"

namespace scn {

// The five blocks of a scenario file, in file order. Each holds `count` records of its table
// (the units: as many as the file has, at most `count`); they lie one after the other.
enum class BlockId : std::uint8_t { kHeader, kPlayers, kMap, kGeneralMap, kUnits };

struct FileBlock {
  BlockId id;
  const RecordTable* record;
  std::size_t count;
  std::string_view layout;
  std::size_t offset = 0;  // laid out by kFileBlocks

  constexpr std::size_t RecordOffset(std::size_t index) const { return offset + index * record->size; }
  constexpr std::size_t End() const { return RecordOffset(count); }
};

namespace blocks {
constexpr std::array<FileBlock, 5> LaidEndToEnd(std::array<FileBlock, 5> list) {
  std::size_t at = 0;
  for (FileBlock& b : list) {
    b.offset = at;
    at = b.End();
  }
  return list;
}
}  // namespace blocks

inline constexpr std::array<FileBlock, 5> kFileBlocks = blocks::LaidEndToEnd({{
    {BlockId::kHeader, &kHeaderTable, 1, "one record"},
    {BlockId::kPlayers, &kPlayerTable, kPlayerCount, "players 1 to 4"},
    {BlockId::kMap, &kHexCellTable, std::size_t{kMapColumns} * kMapRows,
     "40 rows of 45 cells, row after row (270 bytes a row)"},
    {BlockId::kGeneralMap, &kGeneralMapTable, 1, "one record"},
    {BlockId::kUnits, &kUnitTable, kMaxUnits, "unit records, as many as the file holds, at most 400 are read"},
}});

constexpr const FileBlock& Block(BlockId id) { return kFileBlocks[static_cast<std::size_t>(id)]; }

// The offsets the format is known by.
static_assert(Block(BlockId::kPlayers).offset == 22 && Block(BlockId::kMap).offset == 410 &&
              Block(BlockId::kGeneralMap).offset == 11210 && Block(BlockId::kUnits).offset == 11350);

// The block that holds the byte at `offset` of a file (the unit block from its start on).
constexpr const FileBlock& BlockHolding(std::size_t offset) {
  for (std::size_t b = kFileBlocks.size() - 1; b > 0; --b)
    if (offset >= kFileBlocks[b].offset) return kFileBlocks[b];
  return kFileBlocks[0];
}

// The records of a block lie one after the other in memory as they do in the file.
static_assert(sizeof(ScenarioHeader) == ScenarioHeader::kSize && sizeof(PlayerRecord) == PlayerRecord::kSize &&
              sizeof(HexCell) == HexCell::kSize && sizeof(GeneralMapRecord) == GeneralMapRecord::kSize &&
              sizeof(UnitRecord) == UnitRecord::kSize);

// The bytes of `count` records side by side, in one run; const when the records are.
template <typename Record>
auto BytesOf(Record* first, std::size_t count) {
  using Byte = std::conditional_t<std::is_const_v<Record>, const std::uint8_t, std::uint8_t>;
  return std::span<Byte>(reinterpret_cast<Byte*>(first), count * sizeof(Record));
}

// The bytes of a whole block in one run, the first `units` records of the unit block, in
// anything that holds the five blocks as records (members header, players, map.cells,
// general_map, units); const when the scenario is.
template <typename Scenario>
auto BlockBytes(Scenario& scenario, BlockId block, std::size_t units) {
  switch (block) {
    case BlockId::kHeader: return BytesOf(&scenario.header, 1);
    case BlockId::kPlayers: return BytesOf(scenario.players.data(), scenario.players.size());
    case BlockId::kMap: return BytesOf(scenario.map.cells.data(), scenario.map.cells.size());
    case BlockId::kGeneralMap: return BytesOf(&scenario.general_map, 1);
    case BlockId::kUnits: break;
  }
  return BytesOf(scenario.units.data(), units);
}

// The five blocks in file order, the first `units` unit records last: visit(block, its bytes).
template <typename Scenario, typename Visit>
void ForEachBlock(Scenario& scenario, std::size_t units, Visit&& visit) {
  for (const FileBlock& block : kFileBlocks) visit(block, BlockBytes(scenario, block.id, units));
}

// The bytes of record `index` of a block, in anything that holds the five blocks as records
// (members header, players, map.cells, general_map, units); const when the scenario is.
template <typename Scenario>
auto RecordBytes(Scenario& scenario, BlockId block, std::size_t index) {
  using Byte = std::conditional_t<std::is_const_v<Scenario>, const std::uint8_t, std::uint8_t>;
  switch (block) {
    case BlockId::kHeader: return std::span<Byte>(scenario.header.bytes);
    case BlockId::kPlayers: return std::span<Byte>(scenario.players[index].bytes);
    case BlockId::kMap: return std::span<Byte>(scenario.map.cells[index].bytes);
    case BlockId::kGeneralMap: return std::span<Byte>(scenario.general_map.bytes);
    case BlockId::kUnits: break;
  }
  return std::span<Byte>(scenario.units[index].bytes);
}

// Every record of the five blocks in file order, the first `units` unit records last:
// visit(block, index in the block, the record's bytes).
template <typename Scenario, typename Visit>
void ForEachRecord(Scenario& scenario, std::size_t units, Visit&& visit) {
  ForEachBlock(scenario, units, [&](const FileBlock& block, auto bytes) {
    const std::size_t size = block.record->size;
    for (std::size_t i = 0; i * size < bytes.size(); ++i) visit(block, i, bytes.subspan(i * size, size));
  });
}

}  // namespace scn
