/*
 * Turns the JSON text of a scenario into the bytes of a scenario file, or into messages that name
 * the path of each fault. BuildFromJson tries the one-pass reader and, when that gives nothing,
 * has the same text read into a tree. BuildParts walks the tree with one Builder, which looks up
 * members, checks them against the field tables and writes good values into the records. A fault
 * is noted and the walk goes on, so one run can report many. The records are joined into bytes
 * only if no error was noted.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "interchange/json_build_passes.h"
#include "format/text/printable_text.h"
#include "format/text/text_codec.h"
#include "format/range_text.h"
#include "format/record_tables.h"

namespace scn {

namespace {

using Json = nlohmann::json;

// A scenario nests three levels deep; far deeper values are refused while they are read, before
// any message dumps one (dumping recurses once a level).
constexpr int kDeepestNesting = 32;
// Thrown from the parser's callback to leave a parse midway. It is no nlohmann exception, so
// BuildFromJsonTree catches it apart from a syntax error.
struct TooDeep {};

// A JSON value as a message shows it, cut when long.
std::string Shown(const Json& value) { return Excerpt(value.dump()); }

// A field with a bit count is described by it, so 3 bits give "3 bits" whatever bytes hold them.
// With a count of 0 the field fills whole bytes, and any width but 1 reads as two.
std::string WidthWords(const FieldSpec& f) {
  if (f.bits) return std::to_string(f.bits) + (f.bits == 1 ? " bit" : " bits");
  return f.width == 1 ? "one byte" : "two bytes";
}


// The tables are told apart by address, so the argument must be the shared table itself, not a
// copy. A table that is none of the four named here is taken for the unit table.
const char* RecordWords(const RecordTable& table) {
  if (&table == &kHeaderTable) return "the header";
  if (&table == &kPlayerTable) return "a player record";
  if (&table == &kHexCellTable) return "a hex cell";
  if (&table == &kGeneralMapTable) return "the general map record";
  return "a unit record";
}

// Gathers the messages of one build and holds the checks that add them. A check that fails adds
// its message and returns null, false or nothing; IsObject and IsList take a null from Member
// without a second message.
class Builder {
 public:
  explicit Builder(bool strict) : strict_(strict) {}

  void Error(const std::string& path, const std::string& text) { result_.errors.push_back(Where(path) + text); }
  // A strict build files the same text as an error, in its place among the others, and so yields
  // no bytes.
  void Warning(const std::string& path, const std::string& text) {
    (strict_ ? result_.errors : result_.warnings).push_back(Where(path) + text);
  }

  // The member `key` of `object`, or an error naming what was expected.
  const Json* Member(const Json& object, const std::string& path, std::string_view key, const char* expected) {
    const auto it = object.find(key);
    if (it != object.end()) return &*it;
    Error(Join(path, key), std::string("missing (expected ") + expected + ")");
    return nullptr;
  }

  // Every key of `object` must be one of `known`.
  template <typename Known>
  void RefuseUnknownKeys(const Json& object, const std::string& path, const Known& known, const char* what) {
    for (const auto& item : object.items())
      if (std::find(std::begin(known), std::end(known), item.key()) == std::end(known))
        Error(Join(path, PrintableText(item.key())), std::string("unknown field of ") + what);
  }

  bool IsObject(const Json* value, const std::string& path) {
    if (value == nullptr) return false;
    if (value->is_object()) return true;
    Error(path, Shown(*value) + " is not an object");
    return false;
  }

  // A list of records of exactly `count` entries, or at most `count` when `at_most`.
  bool IsList(const Json* value, const std::string& path, std::size_t count, bool at_most, const char* what) {
    if (value == nullptr) return false;
    if (!value->is_array()) {
      Error(path, Shown(*value) + " is not a list");
      return false;
    }
    const std::size_t size = value->size();
    // With a count of 4, a list of 3 fails when the count is exact and passes when it is a
    // maximum.
    if (at_most ? size <= count : size == count) return true;
    Error(path, std::to_string(size) + " records; a scenario holds " + (at_most ? "at most " : "") +
                    std::to_string(count) + " " + what);
    return false;
  }

  // A number that fits its field; nothing (and an error) otherwise.
  std::optional<unsigned> Number(const Json& value, const std::string& path, unsigned max, const std::string& width) {
    const std::string expected = RangeText(0, max);
    // The parser stores a whole number without a minus sign as unsigned, so a negative one fails
    // here. The comparison is made in 64 bits before the value is narrowed: 4294967297 cut to 32
    // bits would be 1 and seem to fit.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= max) return value.get<unsigned>();
    // A whole number past 64 bits arrives as a float.
    const bool whole = value.is_number_integer() ||
                       (value.is_number_float() && std::trunc(value.get<double>()) == value.get<double>());
    // For a one-byte field, -1 and 256 are said not to fit, 1.5 not to be a whole number, and a
    // text not to be a number.
    if (whole)
      Error(path, Shown(value) + " does not fit " + width + " (" + expected + ")");
    else if (value.is_number())
      Error(path, Shown(value) + " is not a whole number (expected " + expected + ")");
    else
      Error(path, Shown(value) + " is not a number (expected " + expected + ")");
    return std::nullopt;
  }

  static std::string Expected(const FieldSpec& f) {
    if (f.kind == FieldKind::kNumber) return "a number " + RangeText(0, f.WidthMax());
    if (f.kind == FieldKind::kText) return "a text of up to " + std::to_string(f.width) + " characters";
    return std::to_string(f.width * 2) + " hex digits";
  }

  // Stores the field's value into the record; false when the field is missing.
  bool Field(const FieldSpec& f, const Json& object, const std::string& path, std::uint8_t* record) {
    const auto it = object.find(f.name);
    // Only a missing key returns false. A value that is present but wrong returns true along with
    // its error, because Record counts the keys it met, not the values it stored.
    if (it == object.end()) {
      Error(Join(path, f.name), "missing (expected " + Expected(f) + ")");
      return false;
    }
    const Json& value = *it;
    if (f.kind == FieldKind::kNumber) {
      if (value.is_number_unsigned() && value.get<std::uint64_t>() <= f.WidthMax()) {
        const auto number = value.get<unsigned>();
        // Only a field that a form edits has a range to warn about. The value is still written
        // after the warning, so a build that is not strict keeps it.
        if (f.in_form && !f.InFormRange(number))
          Warning(Join(path, f.name), OutsideRangeText(number, f.min, f.max));
        f.Write(record, number);
      } else {
        // Called for its message alone: the value has just failed the same test, so no number
        // comes back.
        Number(value, Join(path, f.name), f.WidthMax(), WidthWords(f));
      }
      return true;
    }
    const std::string where = Join(path, f.name);
    if (!value.is_string()) {
      Error(where, Shown(value) + " is not a text (expected " + Expected(f) + ")");
      return true;
    }
    const std::string& text = value.get_ref<const std::string&>();
    std::string why;
    if (f.kind == FieldKind::kText) {
      if (const auto bytes = NameBytes(text, f.width, why)) std::copy(bytes->begin(), bytes->end(), record + f.offset);
      else Error(where, Shown(value) + " " + why);
      return true;
    }
    const auto bytes = HexBytes(text, why);
    // The size must match exactly: fewer bytes would leave part of the field unset, and more would
    // run into what follows it. For a width of 3, "abcd" decodes to 2 bytes and gives "is 2 bytes;
    // the field holds 3". `why` is used only when the text did not decode.
    if (bytes && bytes->size() == f.width) std::copy(bytes->begin(), bytes->end(), record + f.offset);
    else Error(where, Shown(value) + " " + (bytes ? "is " + std::to_string(bytes->size()) + " bytes; the field holds " +
                                                      std::to_string(f.width) : why));
    return true;
  }

  // Stores the table's fields, then compares counts before searching for unknown keys. Keys are
  // unique within an object, so if as many were found as it has members, none is unknown. With 5
  // known keys and 1 other, 5 of 6 are found and the search names the stranger. `place_keys` are
  // accepted but not stored here; CellPlace checks their values.
  void Record(const RecordTable& table, const Json* value, const std::string& path, std::uint8_t* record,
              std::initializer_list<std::string_view> place_keys = {}) {
    if (!IsObject(value, path)) return;
    std::size_t found = 0;
    for (const FieldSpec& f : table.fields) found += Field(f, *value, path, record) ? 1 : 0;
    for (std::string_view key : place_keys) found += value->contains(key) ? 1 : 0;
    if (found == value->size()) return;  // every key is a field
    std::vector<std::string_view> known(place_keys);
    for (const FieldSpec& f : table.fields) known.push_back(f.name);
    RefuseUnknownKeys(*value, path, known, RecordWords(table));
  }

  // A cell's "x" and "y" must name the place it holds in the list.
  void CellPlace(const Json* cell, std::size_t index, const std::string& path) {
    // Record reports a cell that is not an object, so it is passed over here.
    if (cell == nullptr || !cell->is_object()) return;
    // Cells lie row by row: index 0 is column 0 of row 0, and index kMapColumns is column 0 of row
    // 1.
    const unsigned place[] = {static_cast<unsigned>(index % kMapColumns), static_cast<unsigned>(index / kMapColumns)};
    const char* keys[] = {"x", "y"};
    for (int k = 0; k < 2; ++k) {
      const Json* value = Member(*cell, path, keys[k], k == 0 ? "the cell's column" : "the cell's row");
      if (value == nullptr) continue;
      if (!value->is_number_unsigned() || value->get<std::uint64_t>() != place[k])
        Error(Join(path, keys[k]), Shown(*value) + " is not the " + (k == 0 ? "column" : "row") + " of cell " +
                                       std::to_string(index) + " of the list (" + std::to_string(place[k]) + ")");
    }
  }

  // Moves the messages out, so this must be the last call on a builder.
  BuildResult Take() { return std::move(result_); }

  static std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
  }

 private:
  static std::string Where(const std::string& path) { return (path.empty() ? "(top level)" : path) + ": "; }

  bool strict_;
  BuildResult result_;
};

// Reads the members in the order of kTopKeys, which also orders the messages. A part that is
// missing or has the wrong shape is skipped with its error and the others are still read, so
// `parts` may be incomplete once an error was added.
void BuildParts(Builder& b, const Json& top, ScenarioParts& parts) {
  ScenarioImage& image = parts.image;
  if (const Json* format = b.Member(top, "", "format", "\"scn/1\"");
      format && (!format->is_string() || *format != kJsonFormat))
    b.Error("format", Shown(*format) + " is not a layout this program reads (expected \"scn/1\")");
  b.Record(kHeaderTable, b.Member(top, "", "header", "an object"), "header", image.header.bytes.data());

  const Json* players = b.Member(top, "", "players", "a list of 4 player records");
  if (b.IsList(players, "players", kPlayerCount, false, "player records"))
    for (std::size_t p = 0; p < image.players.size(); ++p)
      b.Record(kPlayerTable, &(*players)[p], "players[" + std::to_string(p) + "]", image.players[p].bytes.data());

  const Json* cells = b.Member(top, "", "hexmap", "a list of 1800 hex cells");
  if (b.IsList(cells, "hexmap", image.map.cells.size(), false, "hex cells"))
    for (std::size_t c = 0; c < image.map.cells.size(); ++c) {
      const std::string path = HexCellPath(c);
      b.CellPlace(&(*cells)[c], c, path);
      b.Record(kHexCellTable, &(*cells)[c], path, image.map.cells[c].bytes.data(), {"x", "y"});
    }

  b.Record(kGeneralMapTable, b.Member(top, "", "general_map", "an object"), "general_map",
           image.general_map.bytes.data());

  const Json* units = b.Member(top, "", "units", "a list of up to 400 unit records");
  if (b.IsList(units, "units", kMaxUnits, true, "unit records (put further bytes in \"trailing\")")) {
    // Sized before the loop, since each record is written through a pointer into this vector.
    // IsList has already held the count to kMaxUnits.
    image.units.resize(units->size());
    for (std::size_t u = 0; u < image.units.size(); ++u)
      b.Record(kUnitTable, &(*units)[u], "units[" + std::to_string(u) + "]", image.units[u].bytes.data());
  }

  if (const Json* trailing = b.Member(top, "", "trailing", "hex digits, two a byte")) {
    std::string why;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (trailing->is_string()) bytes = HexBytes(trailing->get_ref<const std::string&>(), why);
    else why = "is not a text of hex digits";
    if (bytes) parts.trailing = std::move(*bytes);
    else b.Error("trailing", Shown(*trailing) + " " + why);
  }
  b.RefuseUnknownKeys(top, "", kTopKeys, "a scenario");
}

// nlohmann's message without its own prefix: "syntax error while parsing ...".
std::string ParseErrorText(const nlohmann::json::parse_error& e) {
  std::string text = e.what();
  // The message opens with a tag such as "[json.exception.parse_error.101] ", and the cut falls
  // after its first "] ". A message without the tag stays whole.
  if (const auto close = text.find("] "); text.starts_with("[json.exception") && close != std::string::npos)
    text = text.substr(close + 2);
  return PrintableText(text);
}

}  // namespace

BuildResult BuildFromJson(std::string_view json_text, bool strict) {
  if (auto result = BuildFromJsonInOnePass(json_text, strict)) return std::move(*result);
  return BuildFromJsonTree(json_text, strict);
}

BuildResult BuildFromJsonTree(std::string_view json_text, bool strict) {
  Builder builder(strict);
  Json top;
  try {
    // The callback runs during the parse, so a text nested too deep is stopped before its whole
    // tree is built. Returning true keeps each value.
    top = Json::parse(json_text.begin(), json_text.end(), [](int depth, Json::parse_event_t, Json&) {
      if (depth > kDeepestNesting) throw TooDeep{};
      return true;
    });
  } catch (const nlohmann::json::parse_error& e) {
    builder.Error("", "not valid JSON: " + ParseErrorText(e));
    return builder.Take();
  } catch (const TooDeep&) {
    builder.Error("", "values are nested more than " + std::to_string(kDeepestNesting) +
                          " levels deep; a scenario nests 3");
    return builder.Take();
  }
  // Without this check a list at the top would be reported as missing every key instead of as one
  // wrong value.
  if (!top.is_object()) {
    builder.Error("", Shown(top) + " is not an object");
    return builder.Take();
  }
  ScenarioParts parts;
  BuildParts(builder, top, parts);
  BuildResult result = builder.Take();
  // Warnings alone do not hold the bytes back.
  if (result.errors.empty()) result.bytes = JoinScenario(parts);
  return result;
}

}  // namespace scn
