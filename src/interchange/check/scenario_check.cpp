#include "interchange/check/scenario_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>

#include "files/file_input.h"
#include "format/record_path.h"
#include "interchange/scenario_parts.h"
#include "format/text/printable_text.h"
#include "files/map_file_lookup.h"
#include "format/country_names.h"
#include "format/range_text.h"
#include "format/file_blocks.h"
#include "format/record_tables.h"
#include "format/unit_position_repair.h"

namespace scn {

namespace {

constexpr std::string_view kError = "error", kWarning = "warning";

bool PlainAscii(char ch) { return ch >= 0x20 && ch < 0x7F; }

// Nearly every message is printable ASCII already, and is handed on as it is. Eight bytes at a
// time: a million findings are a hundred megabytes to look through.
bool PlainAscii(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, text.data() + i, 8);
    const std::uint64_t below_space = (w - 0x20 * kOnes) & ~w & kHighs;
    const std::uint64_t is_delete = ((w ^ 0x7F * kOnes) - kOnes) & ~(w ^ 0x7F * kOnes) & kHighs;
    if ((w & kHighs) | below_space | is_delete) return false;
  }
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), [](char ch) { return PlainAscii(ch); });
}

class Checker {
 public:
  Checker(CheckReport& report, const FindingSink& sink) : report_(report), sink_(sink) {}
  void Add(std::string_view severity, std::string_view code, std::string_view message) {
    ++report_.findings;
    if (PlainAscii(message)) return sink_({severity, code, message});
    printable_ = PrintableText(message);
    sink_({severity, code, printable_});
  }
  // A message made in place, for the findings that come by the thousand: its room is kept from
  // one to the next.
  std::string& NewMessage() {
    message_.clear();
    return message_;
  }

 private:
  CheckReport& report_;
  const FindingSink& sink_;
  std::string message_, printable_;
};

// What the load makes of the unit count, as its count of the records says.
void CheckUnitCounts(const PlayerRecords& players, const UnitRecordCount& units, Checker& c) {
  const std::string total = std::to_string(HeaderUnitTotal(players));
  if (HeaderUnitTotal(players) < 0) {
    c.Add(kError, "negative-unit-total",
          "players: the announced unit total is negative (" + total + " as the game sums " +
              std::to_string(AnnouncedUnitWords(players)) + "); the editor reads no unit");
    return;
  }
  const LoadReport& load = units.report;
  if (load.too_many_total)
    c.Add(kWarning, "too-many-units",
          "players: " + total + " units are announced; the editor reads only " + std::to_string(scnfile::kTooManyKeep));
  const std::string counts =
      "players: " + total + " units are announced, the file holds " + std::to_string(units.held) + " whole unit records";
  if (load.mismatch)
    c.Add(kWarning, "unit-count-mismatch", counts + "; the editor reads " + std::to_string(load.mismatch->read));
  else if (units.held > units.read)
    c.Add(kWarning, "unit-count-mismatch",
          counts + "; the editor ignores the other " + std::to_string(units.held - units.read));
  if (units.partial != 0)
    c.Add(kWarning, "partial-record",
          "trailing: the file ends " + std::to_string(units.partial) + " bytes into a unit record");
}

// The numbers of a table that the editor's form takes but that can hold a value it refuses:
// most fields of a hex cell are bits whose every value is in range, so the check passes them by.
std::vector<const FieldSpec*> RefusableFields(const RecordTable& table) {
  std::vector<const FieldSpec*> fields;
  for (const FieldSpec& f : table.fields)
    if (f.kind == FieldKind::kNumber && f.in_form && (f.min > 1 || f.max < f.WidthMax())) fields.push_back(&f);
  return fields;
}

const std::vector<const FieldSpec*>& RefusableFieldsOf(const RecordTable& table) {
  static std::map<const RecordTable*, std::vector<const FieldSpec*>> known;
  auto it = known.find(&table);
  if (it == known.end()) it = known.emplace(&table, RefusableFields(table)).first;
  return it->second;
}

// A record the check reads; its path is spelled only for a finding.
struct CheckedRecord {
  const FileBlock& block;
  std::size_t index;
  const std::uint8_t* bytes;
  const RecordTable& Table() const { return *block.record; }
  std::string Path() const { return RecordPath(block, index); }
};

// The most frequent finding of all, made in place, the record's path made once.
void CheckRanges(const CheckedRecord& record, Checker& c) {
  std::string path;
  for (const FieldSpec* field : RefusableFieldsOf(record.Table())) {
    const FieldSpec& f = *field;
    const unsigned v = f.Read(record.bytes);
    if (f.InFormRange(v)) continue;
    if (path.empty()) path = record.Path();
    std::string& message = c.NewMessage();
    message.append(path).append(".").append(f.name).append(": ");
    AppendOutsideRangeText(message, v, f.min, f.max);
    message.append(", which the editor's form refuses");
    c.Add(kWarning, "out-of-range", message);
  }
}

bool Unnamed(unsigned country) { return CountryName(static_cast<int>(country & 31)) == "Unused"; }

void CheckCountry(const CheckedRecord& record, const FieldSpec& f, Checker& c) {
  const unsigned code = f.Read(record.bytes);
  if (!Unnamed(code)) return;
  std::string& message = c.NewMessage();
  message.append(record.Path()).append(".").append(f.name).append(": country code ").append(std::to_string(code));
  c.Add(kWarning, "country-without-name", message.append(" has no name"));
}

std::string Position(unsigned x, unsigned y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

void CheckUnit(const CheckedRecord& ref, const UnitRecord& unit, Checker& c) {
  const unsigned x = unit.Get(unit::HexPositionX), y = unit.Get(unit::HexPositionY);
  if (!UnitOnMap(unit)) {
    UnitRecord repaired = unit;
    RepairUnitPosition(repaired);
    const unsigned rx = repaired.Get(unit::HexPositionX), ry = repaired.Get(unit::HexPositionY);
    if (rx != x || ry != y)
      c.Add(kWarning, "position-repaired",
            ref.Path() + ": position " + Position(x, y) + " is off the map; the unit editor moves it to " +
                Position(rx, ry));
    if (!UnitOnMap(repaired))
      c.Add(kError, "off-map",
            ref.Path() + ": position " + Position(rx, ry) + " is off the map and unit_deployed " +
                std::to_string(unit.Get(unit::UnitDeployed)) + " keeps it there");
  }
  const unsigned current = unit.Get(unit::CurrentStrength), total = unit.Get(unit::TotalStrength);
  if (current > total)
    c.Add(kWarning, "strength-above-total",
          ref.Path() + ".current_strength: " + std::to_string(current) + " is above total_strength " +
              std::to_string(total));
  CheckCountry(ref, unit::Country, c);
}

// How many tiles the map file `name` of the scenario in `scenario_path` holds; nothing when it
// is not found or cannot be read. Many scenarios of one folder name the same map: each folder
// and name is looked up and read once a run, and each folder listed once.
std::optional<std::size_t> MapTilesFor(const std::string& scenario_path, const std::string& name) {
  static std::map<std::pair<std::string, std::string>, std::optional<std::size_t>> known;
  static FolderListings listings;
  const std::filesystem::path scenario(scenario_path);
  auto key = std::make_pair(scenario.parent_path().string(), name);
  if (const auto it = known.find(key); it != known.end()) return it->second;
  const auto found = FindScenarioMapFile(".", scenario, name, &listings);
  const auto contents = found ? ReadMapFile(*found) : std::nullopt;
  std::optional<std::size_t> tiles;
  if (contents) tiles = contents->terrain.size();
  return known[std::move(key)] = tiles;
}

void CheckMapFile(const std::string& path, const GeneralMapRecord& general_map, Checker& c) {
  const std::string name = MapFileNameOf(general_map);
  if (name.empty()) {
    c.Add(kWarning, "no-map-file", "general_map.map_file_name: no map file is named");
    return;
  }
  const auto tiles = MapTilesFor(path, name);
  if (!tiles) {
    c.Add(kWarning, "map-missing", "general_map.map_file_name: the map file \"" + name + "\" is not found");
    return;
  }
  if (*tiles < kMapTileCount)
    c.Add(kWarning, "map-short", "general_map.map_file_name: the map file \"" + name + "\" holds " +
                                     std::to_string(*tiles) + " of the " + std::to_string(kMapTileCount) +
                                     " tiles of the map");
}

}  // namespace

CheckReport CheckScenarioFile(const std::string& path, const FindingSink& sink) {
  CheckReport report;
  Checker c(report, sink);
  std::string why;
  const auto bytes = ReadWholeFile(path, why);
  if (!bytes) {
    report.unreadable = true;
    c.Add(kError, "unreadable", "cannot be read: " + why);
    return report;
  }
  const ParseResult parsed = ParseScenario(*bytes);
  if (!parsed.scenario) {
    c.Add(kError, "not-loadable", "the editor cannot load it: " + parsed.error);
    return report;
  }
  const UnitRecordCount& units = parsed.scenario->units;
  const ScenarioParts parts = PartsOf(*parsed.scenario, *bytes);
  CheckUnitCounts(parts.image.players, units, c);
  // Only the units the editor reads; it never sees the records after them.
  ForEachRecord(parts.image, units.read,
                [&](const FileBlock& block, std::size_t i, std::span<const std::uint8_t> bytes) {
                  const CheckedRecord r{block, i, bytes.data()};
                  CheckRanges(r, c);
                  if (block.id == BlockId::kUnits) CheckUnit(r, parts.image.units[i], c);
                  if (block.id == BlockId::kPlayers)
                    for (const RecordField& f : {player::MainCountry, player::MinorCountry1, player::MinorCountry2,
                                                 player::MinorCountry3, player::MinorCountry4})
                      CheckCountry(r, f, c);
                  if (block.id == BlockId::kMap) CheckCountry(r, hexcell::OwnershipCountry, c);
                });
  CheckMapFile(path, parts.image.general_map, c);
  return report;
}

}  // namespace scn
