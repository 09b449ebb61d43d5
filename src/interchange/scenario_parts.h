#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "format/scenario_file.h"

namespace scn {

// A scenario file cut into what text formats show: the four fixed blocks, the unit records the
// file holds (UnitRecordCount::held), and every byte after them (a partial record, records past
// the 400th, trailing data). Joining the parts gives the file back byte for byte.
struct ScenarioParts {
  ScenarioImage image;  // image.units: the records held, not only the ones the load reads
  // The bytes after the records, most of a large file: seen where they lie in the file the
  // parts were cut from, which must outlive them.
  std::span<const std::uint8_t> trailing;
};

// Nothing when the file is shorter than the fixed blocks; `error` then says so. The parts
// point into `file`.
std::optional<ScenarioParts> SplitScenario(std::span<const std::uint8_t> file, std::string& error);
// The parts of `file`, which ParseScenario read as `parsed`.
ScenarioParts PartsOf(const ParsedScenario& parsed, std::span<const std::uint8_t> file);
// `room_after`: bytes the caller appends, made room for at once.
std::vector<std::uint8_t> JoinScenario(const ScenarioParts& parts, std::size_t room_after = 0);

// One record of the parts with the path text formats give it (RecordPath).
struct RecordRef {
  const struct RecordTable* table;
  std::string path;
  const std::uint8_t* bytes;
};
std::vector<RecordRef> RecordsOf(const ScenarioParts& parts);

}  // namespace scn
