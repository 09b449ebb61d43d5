#include "format/scenario_file.h"

#include <algorithm>

namespace scn {

namespace {

using Bytes = std::span<const std::uint8_t>;

template <std::size_t N>
void CopyIn(ByteRecord<N>& record, Bytes bytes, std::size_t offset) {
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), N, record.bytes.begin());
}

template <std::size_t N>
void CopyOut(const ByteRecord<N>& record, std::vector<std::uint8_t>& out) {
  out.insert(out.end(), record.bytes.begin(), record.bytes.end());
}

ScenarioImage ReadFixedBlocks(Bytes bytes) {
  ScenarioImage image;
  CopyIn(image.header, bytes, scnfile::kHeaderOffset);
  for (std::size_t p = 0; p < image.players.size(); ++p)
    CopyIn(image.players[p], bytes, scnfile::kPlayersOffset + p * PlayerRecord::kSize);
  for (std::size_t c = 0; c < image.map.cells.size(); ++c)
    CopyIn(image.map.cells[c], bytes, scnfile::kMapOffset + c * HexCell::kSize);
  CopyIn(image.general_map, bytes, scnfile::kGeneralMapOffset);
  return image;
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

  ParsedScenario parsed{ReadFixedBlocks(bytes), {}};
  const int total = HeaderUnitTotal(parsed.image.players);
  int wanted = total;
  if (wanted > scnfile::kTooManyAbove) {
    parsed.report.too_many_total = total;
    wanted = scnfile::kTooManyKeep;
  }
  // A partial record at the end is not a record.
  const auto whole = static_cast<int>((bytes.size() - scnfile::kFixedSize) / scnfile::kUnitSize);
  const int read = std::clamp(wanted, 0, whole);
  parsed.image.units.resize(static_cast<std::size_t>(read));
  for (int u = 1; u <= read; ++u)
    CopyIn(parsed.image.units[static_cast<std::size_t>(u - 1)], bytes, scnfile::UnitOffset(u));

  if (read != wanted) {
    const unsigned shown = wanted < 0 ? AnnouncedUnitWords(parsed.image.players)
                                      : static_cast<unsigned>(wanted);
    parsed.report.mismatch = LoadReport::Mismatch{read, shown};
  }
  return {std::move(parsed), {}};
}

void ApplyScenario(const ScenarioImage& image, ScenarioDocument& doc) {
  doc.header = image.header;
  doc.players = image.players;
  doc.map = image.map;
  doc.general_map = image.general_map;
  std::copy(image.units.begin(), image.units.end(), doc.units.begin());
  doc.unit_count = static_cast<std::int16_t>(image.units.size());
  doc.MarkSaved();
  doc.history.Restart(doc);
}

std::vector<std::uint8_t> ScenarioBlocks(const ScenarioDocument& doc) {
  const int units = std::clamp<int>(doc.unit_count, 0, kMaxUnits);
  std::vector<std::uint8_t> out;
  out.reserve(scnfile::kFixedSize + scnfile::kUnitSize * static_cast<std::size_t>(units));
  CopyOut(doc.header, out);
  for (const PlayerRecord& p : doc.players) CopyOut(p, out);
  for (const HexCell& c : doc.map.cells) CopyOut(c, out);
  CopyOut(doc.general_map, out);
  for (int u = 1; u <= units; ++u) CopyOut(doc.Unit(u), out);
  return out;
}

}  // namespace scn
