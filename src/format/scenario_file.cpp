#include "format/scenario_file.h"

#include <algorithm>

namespace scn {

namespace {

using Bytes = std::span<const std::uint8_t>;

void CopyIn(std::span<std::uint8_t> record, Bytes bytes, std::size_t offset) {
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), record.size(), record.begin());
}

void ReadFixedBlocks(ScenarioImage& image, Bytes bytes) {
  ForEachRecord(image, 0, [&](const FileBlock& block, std::size_t i, std::span<std::uint8_t> record) {
    CopyIn(record, bytes, block.RecordOffset(i));
  });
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
  for (std::size_t i = 0; i < count; ++i) CopyIn(units[i].bytes, bytes, Block(BlockId::kUnits).RecordOffset(i));
  return units;
}

void CopyScenario(const ScenarioImage& image, ScenarioRecords& records) {
  ForEachRecord(image, image.units.size(),
                [&](const FileBlock& block, std::size_t i, std::span<const std::uint8_t> record) {
                  std::copy(record.begin(), record.end(), RecordBytes(records, block.id, i).begin());
                });
  records.unit_count = static_cast<std::int16_t>(image.units.size());
}

std::vector<std::uint8_t> ScenarioBlocks(const ScenarioRecords& records) {
  const auto units = static_cast<std::size_t>(std::clamp<int>(records.unit_count, 0, kMaxUnits));
  std::vector<std::uint8_t> out;
  out.reserve(Block(BlockId::kUnits).RecordOffset(units));
  ForEachRecord(records, units, [&](const FileBlock&, std::size_t, std::span<const std::uint8_t> record) {
    out.insert(out.end(), record.begin(), record.end());
  });
  return out;
}

}  // namespace scn
