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

void ReadUnits(ScenarioImage& image, Bytes bytes, std::size_t units) {
  image.units.resize(units);
  for (std::size_t i = 0; i < units; ++i)
    CopyIn(image.units[i].bytes, bytes, Block(BlockId::kUnits).RecordOffset(i));
}

std::string TooShort(std::size_t size) {
  return "The file is too short: " + std::to_string(size) + " bytes, a scenario has at least " +
         std::to_string(scnfile::kFixedSize) + ".";
}

}  // namespace

std::int16_t HeaderUnitTotal(const PlayerRecords& players) {
  std::uint16_t sum = 0;
  for (const PlayerRecord& p : players)
    sum = static_cast<std::uint16_t>(sum + p.Get(player::NewUnits) + p.Get(player::CurrentUnits));
  return static_cast<std::int16_t>(sum);
}

unsigned AnnouncedUnitWords(const PlayerRecords& players) {
  unsigned sum = 0;
  for (const PlayerRecord& p : players) sum += p.Get(player::NewUnits) + p.Get(player::CurrentUnits);
  return sum;
}

ParseResult ParseScenario(Bytes bytes) {
  if (bytes.size() < scnfile::kFixedSize) return {std::nullopt, TooShort(bytes.size())};

  ParsedScenario parsed;
  ReadFixedBlocks(parsed.image, bytes);
  const int total = HeaderUnitTotal(parsed.image.players);
  int wanted = total;
  if (wanted > scnfile::kTooManyAbove) {
    parsed.report.too_many_total = total;
    wanted = scnfile::kTooManyKeep;
  }
  // A partial record at the end is not a record.
  const auto whole = static_cast<int>((bytes.size() - scnfile::kFixedSize) / scnfile::kUnitSize);
  const int read = std::clamp(wanted, 0, whole);
  ReadUnits(parsed.image, bytes, static_cast<std::size_t>(read));

  if (read != wanted) {
    const unsigned shown = wanted < 0 ? AnnouncedUnitWords(parsed.image.players)
                                      : static_cast<unsigned>(wanted);
    parsed.report.mismatch = LoadReport::Mismatch{read, shown};
  }
  return {std::move(parsed), {}};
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
