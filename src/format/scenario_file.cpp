/*
 * Turns a scenario file's bytes into records and back. Parsing refuses input shorter than the four
 * fixed blocks, fills those, then uses the players just read and the file size to decide how many
 * unit records to take. Copying an image into the full records and writing those out both go
 * through ForEachBlock, so every direction shares one block layout.
 */
#include "format/scenario_file.h"

#include <algorithm>

namespace scn {

namespace {

using Bytes = std::span<const std::uint8_t>;

// Does no bounds check: `bytes` must reach `offset` plus the size of `to`, which the length test
// in ParseScenario ensures for the fixed blocks.
void CopyIn(std::span<std::uint8_t> to, Bytes bytes, std::size_t offset) {
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), to.size(), to.begin());
}

void ReadFixedBlocks(ScenarioImage& image, Bytes bytes) {
  ForEachBlock(image, 0, [&](const FileBlock& block, std::span<std::uint8_t> to) { CopyIn(to, bytes, block.offset); });
}

std::string TooShort(std::size_t size) {
  return "The file is too short: " + std::to_string(size) + " bytes, a scenario has at least " +
         std::to_string(scnfile::kFixedSize) + ".";
}

}  // namespace

ParseResult ParseScenario(Bytes bytes) {
  if (bytes.size() < scnfile::kFixedSize) return {std::nullopt, TooShort(bytes.size())};

  ParsedScenario parsed;
  ReadFixedBlocks(parsed.image, bytes);
  parsed.units = CountUnitRecords(parsed.image.players, bytes.size());
  parsed.image.units = UnitRecordsOf(bytes, parsed.units.read);
  return {std::move(parsed), {}};
}

std::vector<UnitRecord> UnitRecordsOf(Bytes bytes, std::size_t count) {
  std::vector<UnitRecord> units(count);
  CopyIn(BytesOf(units.data(), count), bytes, Block(BlockId::kUnits).offset);
  return units;
}

void CopyScenario(const ScenarioImage& image, ScenarioRecords& records) {
  const std::size_t units = image.units.size();
  ForEachBlock(image, units, [&](const FileBlock& block, std::span<const std::uint8_t> from) {
    std::copy(from.begin(), from.end(), BlockBytes(records, block.id, units).begin());
  });
  records.unit_count = static_cast<std::int16_t>(image.units.size());
}

std::vector<std::uint8_t> ScenarioBlocks(const ScenarioRecords& records) {
  const auto units = static_cast<std::size_t>(records.UnitsInUse());
  std::vector<std::uint8_t> out;
  // The offset just past the last unit in use is the total size: 2 units give 11,350 + 2 x 65 =
  // 11,480 bytes.
  out.reserve(Block(BlockId::kUnits).RecordOffset(units));
  ForEachBlock(records, units, [&](const FileBlock&, std::span<const std::uint8_t> block) {
    out.insert(out.end(), block.begin(), block.end());
  });
  return out;
}

}  // namespace scn
