// Load-from-bytes over any input: it must not crash, and what it accepts must come back out
// of the records a load fills byte for byte.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "format/scenario_file.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace scn;
  const std::span<const std::uint8_t> bytes(data, size);
  const ParseResult result = ParseScenario(bytes);
  Require(result.scenario.has_value() == (size >= scnfile::kFixedSize));
  if (!result.scenario) return 0;

  static ScenarioRecords doc;
  CopyScenario(result.scenario->image, doc);
  const LoadReport& report = result.scenario->units.report;
  const int read = doc.unit_count;
  Require(read >= 0 && read <= kMaxUnits && scnfile::UnitOffset(read + 1) <= size);
  Require(!report.too_many_total || (*report.too_many_total > 400 && read <= 399));
  Require(!report.mismatch || report.mismatch->read == read);
  // The records read are the first of those held, and the held ones and the trailing bytes are
  // the whole rest of the file.
  const UnitRecordCount& units = result.scenario->units;
  Require(units.read == static_cast<std::size_t>(read) && units.read <= units.held &&
          units.held <= scnfile::kMostUnitRecords && scnfile::UnitOffset(static_cast<int>(units.held) + 1) + units.trailing == size);
  Require(units.partial == 0 || (units.partial == units.trailing && units.partial < scnfile::kUnitSize));

  const std::vector<std::uint8_t> blocks = ScenarioBlocks(doc);
  Require(blocks.size() == scnfile::UnitOffset(read + 1));
  Require(std::equal(blocks.begin(), blocks.end(), bytes.begin()));
  return 0;
}
