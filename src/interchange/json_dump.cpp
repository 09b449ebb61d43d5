/*
 * Writes a scenario as JSON into one string that every helper appends to. The record tables supply
 * the field names and their order, and the fixed spacing and line breaks are part of the output.
 * The trailing bytes come last, which lets each earlier part end with a comma.
 */
#include <charconv>

#include "interchange/field_text.h"
#include "interchange/scenario_json.h"
#include "interchange/text_codec.h"
#include "scenario/record_tables.h"

namespace scn {

namespace {

// An unsigned of 32 bits has at most 10 digits, so the buffer cannot run out. No terminator is
// written; the returned pointer marks the end.
void AppendNumber(unsigned value, std::string& out) {
  char digits[12];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// The key goes in without escapes, so it must hold no quote, backslash or control byte.
void AppendKey(std::string_view key, std::string& out) {
  out += '"';
  out += key;
  out += "\": ";
}

// One record on one line; `prefix` holds keys written before the fields (a cell's place).
void AppendRecord(const RecordTable& table, const std::uint8_t* record, std::string& out,
                  std::string_view prefix = {}) {
  out += '{';
  out += prefix;
  bool first = prefix.empty();
  for (const FieldSpec& f : table.fields) {
    if (!first) out += ", ";
    first = false;
    AppendKey(f.name, out);
    AppendFieldValue(f, record, out);
  }
  out += '}';
}

// `each` appends the record alone; separators are written here. An empty list closes on its own
// line as "[],".
template <typename Records, typename Each>
void AppendList(std::string_view key, const Records& records, std::string& out, Each each) {
  out += "  ";
  AppendKey(key, out);
  out += '[';
  for (std::size_t i = 0; i < records.size(); ++i) {
    out += i == 0 ? "\n    " : ",\n    ";
    each(i, records[i]);
  }
  out += records.size() == 0 ? "],\n" : "\n  ],\n";
}

}  // namespace

std::string DumpJson(const ScenarioParts& parts) {
  const ScenarioImage& image = parts.image;
  std::string out;
  // An estimate that saves regrowth: 400 units and 10 trailing bytes reserve 1,300,020 characters.
  out.reserve(900'000 + 1'000 * image.units.size() + 2 * parts.trailing.size());
  out += "{\n  ";
  AppendKey("format", out);
  out += '"';
  out += kJsonFormat;
  out += "\",\n  ";
  AppendKey(kHeaderTable.name, out);
  AppendRecord(kHeaderTable, image.header.bytes.data(), out);
  out += ",\n";
  AppendList(kPlayerTable.name, image.players, out,
             [&](std::size_t, const PlayerRecord& p) { AppendRecord(kPlayerTable, p.bytes.data(), out); });
  // Kept outside the lambda so that its storage is reused from cell to cell.
  std::string place;
  AppendList(kHexCellTable.name, image.map.cells, out, [&](std::size_t i, const HexCell& c) {
    place = "\"x\": ";
    AppendNumber(static_cast<unsigned>(i % kMapColumns), place);
    place += ", \"y\": ";
    AppendNumber(static_cast<unsigned>(i / kMapColumns), place);
    AppendRecord(kHexCellTable, c.bytes.data(), out, place);
  });
  out += "  ";
  AppendKey(kGeneralMapTable.name, out);
  AppendRecord(kGeneralMapTable, image.general_map.bytes.data(), out);
  out += ",\n";
  AppendList(kUnitTable.name, image.units, out,
             [&](std::size_t, const UnitRecord& u) { AppendRecord(kUnitTable, u.bytes.data(), out); });
  out += "  ";
  AppendKey("trailing", out);
  out += '"' + HexText(parts.trailing) + "\"\n}\n";
  return out;
}

}  // namespace scn
