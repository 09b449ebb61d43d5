/*
 * Cuts a scenario file into its records and the bytes after them, joins such parts into a file
 * again, and lists the records with their paths. Splitting and joining both place the end of the
 * units by the number of records held.
 */
#include "interchange/scenario_parts.h"

#include <algorithm>
#include <charconv>

#include "format/record_path.h"
#include "format/record_tables.h"

namespace scn {

std::optional<ScenarioParts> SplitScenario(std::span<const std::uint8_t> file, std::string& error) {
  const ParseResult parsed = ParseScenario(file);
  if (!parsed.scenario) {
    error = parsed.error;
    return std::nullopt;
  }
  return PartsOf(*parsed.scenario, file);
}

ScenarioParts PartsOf(const ParsedScenario& parsed, std::span<const std::uint8_t> file) {
  ScenarioParts parts{parsed.image, {}};
  const std::size_t held = parsed.units.held;
  parts.image.units = UnitRecordsOf(file, held);
  // The offset of record number `held` is the first byte past the records held. With none held,
  // everything from the start of the units block is trailing.
  parts.trailing = file.subspan(Block(BlockId::kUnits).RecordOffset(held));
  return parts;
}

std::vector<std::uint8_t> JoinScenario(const ScenarioParts& parts, std::size_t room_after) {
  const ScenarioImage& image = parts.image;
  std::vector<std::uint8_t> out;
  out.reserve(Block(BlockId::kUnits).RecordOffset(image.units.size()) + parts.trailing.size() + room_after);
  ForEachBlock(image, image.units.size(), [&](const FileBlock&, std::span<const std::uint8_t> block) {
    out.insert(out.end(), block.begin(), block.end());
  });
  out.insert(out.end(), parts.trailing.begin(), parts.trailing.end());
  return out;
}

// Each entry keeps a pointer to its record's bytes, not a copy, so the parts must outlive the list
// unchanged.
std::vector<RecordRef> RecordsOf(const ScenarioParts& parts) {
  const ScenarioImage& image = parts.image;
  std::vector<RecordRef> records;
  std::size_t count = image.units.size();
  // The units block is left out of the sum because its real number is already in `count`.
  for (const FileBlock& block : kFileBlocks) count += block.id == BlockId::kUnits ? 0 : block.count;
  records.reserve(count);
  ForEachRecord(image, image.units.size(),
                [&](const FileBlock& block, std::size_t i, std::span<const std::uint8_t> record) {
                  records.push_back({block.record, RecordPath(block, i), record.data()});
                });
  return records;
}

}  // namespace scn
