#include "interchange/scenario_parts.h"

#include <algorithm>
#include <charconv>

#include "scenario/record_tables.h"

namespace scn {

namespace {
template <std::size_t N>
void Append(const ByteRecord<N>& record, std::vector<std::uint8_t>& out) {
  out.insert(out.end(), record.bytes.begin(), record.bytes.end());
}
}  // namespace

std::optional<ScenarioParts> SplitScenario(std::span<const std::uint8_t> file, std::string& error) {
  const ParseResult parsed = ParseScenario(file);
  if (!parsed.scenario) {
    error = parsed.error;
    return std::nullopt;
  }
  ScenarioParts parts{parsed.scenario->image, {}};
  const std::size_t whole = std::min<std::size_t>((file.size() - scnfile::kFixedSize) / scnfile::kUnitSize,
                                                  kMaxUnits);
  parts.image.units.resize(whole);
  for (std::size_t u = 0; u < whole; ++u)
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(scnfile::UnitOffset(static_cast<int>(u) + 1)),
                scnfile::kUnitSize, parts.image.units[u].bytes.begin());
  parts.trailing.assign(file.begin() + static_cast<std::ptrdiff_t>(scnfile::UnitOffset(static_cast<int>(whole) + 1)),
                        file.end());
  return parts;
}

std::vector<std::uint8_t> JoinScenario(const ScenarioParts& parts, std::size_t room_after) {
  const ScenarioImage& image = parts.image;
  std::vector<std::uint8_t> out;
  out.reserve(scnfile::kFixedSize + scnfile::kUnitSize * image.units.size() + parts.trailing.size() + room_after);
  Append(image.header, out);
  for (const PlayerRecord& p : image.players) Append(p, out);
  for (const HexCell& c : image.map.cells) Append(c, out);
  Append(image.general_map, out);
  for (const UnitRecord& u : image.units) Append(u, out);
  out.insert(out.end(), parts.trailing.begin(), parts.trailing.end());
  return out;
}

std::string HexCellPath(std::size_t cell) {
  // Made for every cell of every file checked: spelled in place, with no temporaries.
  char text[48] = "hexmap[";
  char* end = std::to_chars(text + 7, text + 27, cell % kMapColumns).ptr;
  *end++ = ',';
  end = std::to_chars(end, end + 20, cell / kMapColumns).ptr;
  *end++ = ']';
  return std::string(text, end);
}

std::vector<RecordRef> RecordsOf(const ScenarioParts& parts) {
  const ScenarioImage& image = parts.image;
  std::vector<RecordRef> records;
  records.reserve(1 + kPlayerCount + image.map.cells.size() + 1 + image.units.size());
  records.push_back({&kHeaderTable, "header", image.header.bytes.data()});
  for (std::size_t p = 0; p < image.players.size(); ++p)
    records.push_back({&kPlayerTable, "players[" + std::to_string(p) + "]", image.players[p].bytes.data()});
  for (std::size_t c = 0; c < image.map.cells.size(); ++c)
    records.push_back({&kHexCellTable, HexCellPath(c), image.map.cells[c].bytes.data()});
  records.push_back({&kGeneralMapTable, "general_map", image.general_map.bytes.data()});
  for (std::size_t u = 0; u < image.units.size(); ++u)
    records.push_back({&kUnitTable, "units[" + std::to_string(u) + "]", image.units[u].bytes.data()});
  return records;
}

}  // namespace scn
