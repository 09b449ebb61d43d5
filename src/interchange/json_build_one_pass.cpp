// Building from JSON as the parser reads it: every value goes straight into its record's bytes,
// no tree is made and no path is spelled unless a warning needs it. Anything unexpected stops
// the pass; the tree pass then reads the text again and names what is wrong.
#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "interchange/json_build_passes.h"
#include "format/text/text_codec.h"
#include "format/range_text.h"
#include "format/record_tables.h"

namespace scn {

namespace {

using Json = nlohmann::json;

// The places of kTopKeys.
enum TopKey : int { kFormat, kHeader, kPlayers, kHexmap, kGeneralMap, kUnits, kTrailing, kTopKeyCount };
// The enumerators are places in kTopKeys, since key() casts a found offset straight to one. Only
// the counts are compared here, so a key moved in one list must be moved in the other as well.
static_assert(kTopKeyCount == kTopKeys.size());

// How many records each list holds: exactly, or at most for the units.
struct ListShape {
  const RecordTable* table;
  std::size_t count;
  bool at_most;
};
// Any key but the players and the hexmap gets the units' shape, so this is asked only for the
// three list keys; TableOf answers for the header and the general map before it comes here.
constexpr ListShape ShapeOf(int key) {
  if (key == kPlayers) return {&kPlayerTable, kPlayerCount, false};
  if (key == kHexmap) return {&kHexCellTable, std::size_t{kMapColumns} * kMapRows, false};
  return {&kUnitTable, kMaxUnits, true};
}

// A value the editor's form would refuse, kept until the end to be told in the tree pass's order.
struct RangeWarning {
  int block;          // the top key of the record
  std::size_t index;  // the record's place in its list
  std::size_t field;
  unsigned value;
};

// Negative, so that none can be mistaken for a field's index in `pending_`.
constexpr int kNoField = -1, kCellColumn = -2, kCellRow = -3;

// A state machine over the parser's events. `level_` goes from kOutside to kTop, from there into
// records, directly or through a list, back to kTop and at last to kDone. key() notes what the
// next value is for, and the value's event checks it against the current level before it stores
// anything.
class OnePass {
 public:
  OnePass(bool strict, ScenarioParts& parts) : strict_(strict), parts_(parts) {}

  bool Finished() const { return level_ == Level::kDone; }

  // Warnings are gathered in the order of the text, whose keys may stand in any order, so they are
  // sorted by block, record and field first. No two compare equal, as a repeated key stops the
  // pass.
  std::vector<std::string> Warnings() {
    std::stable_sort(warnings_.begin(), warnings_.end(), [](const RangeWarning& a, const RangeWarning& b) {
      return std::tie(a.block, a.index, a.field) < std::tie(b.block, b.index, b.field);
    });
    std::vector<std::string> texts;
    texts.reserve(warnings_.size());
    for (const RangeWarning& w : warnings_) {
      const FieldSpec& f = TableOf(w.block).fields[w.field];
      texts.push_back(RecordPath(w.block, w.index) + "." + std::string(f.name) + ": " +
                      OutsideRangeText(w.value, f.min, f.max));
    }
    return texts;
  }

  // The parser's events. Returning false stops the parse.
  bool null() { return false; }
  bool boolean(bool) { return false; }
  // The parser sends numbers without a minus sign to number_unsigned, so what arrives here has
  // one, -0 included.
  bool number_integer(Json::number_integer_t) { return false; }
  // Anything with a decimal point or an exponent comes here, even 1.0 or 1e1, as do integers too
  // long for 64 bits; they are left to the tree pass.
  bool number_float(Json::number_float_t, const std::string&) { return false; }
  bool binary(Json::binary_t&) { return false; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  // An object is the whole text, a header or general map, or the next record of a list. One inside
  // a record finds level kRecord and is refused.
  bool start_object(std::size_t) {
    if (level_ == Level::kOutside) {
      level_ = Level::kTop;
      return true;
    }
    if (level_ == Level::kTop && (top_key_ == kHeader || top_key_ == kGeneralMap)) {
      ScenarioImage& image = parts_.image;
      return OpenRecord(top_key_, 0, top_key_ == kHeader ? image.header.bytes.data() : image.general_map.bytes.data());
    }
    if (level_ != Level::kList) return false;
    const ListShape shape = ShapeOf(top_key_);
    // Tested before the index is used, so a record too many never reaches past the fixed arrays or
    // the units' limit.
    if (list_count_ >= shape.count) return false;
    const std::size_t index = list_count_++;
    ScenarioImage& image = parts_.image;
    if (top_key_ == kPlayers) return OpenRecord(top_key_, index, image.players[index].bytes.data());
    if (top_key_ == kHexmap) return OpenRecord(top_key_, index, image.map.cells[index].bytes.data());
    // `record_` will point into this new last element. It is filled and closed before the next one
    // is appended.
    image.units.emplace_back();
    return OpenRecord(top_key_, index, image.units.back().bytes.data());
  }

  bool end_object() {
    if (level_ == Level::kTop) {
      // One bit for each top key: with seven keys the mask is 127, so a missing key leaves a 0 and
      // stops the pass.
      if (top_seen_ != (std::uint64_t{1} << kTopKeyCount) - 1) return false;
      level_ = Level::kDone;
      return true;
    }
    if (level_ != Level::kRecord) return false;
    // A cell has two keys besides its table's fields, x and y, marked in the bits after them. With
    // 10 fields, 12 bits must be set.
    const std::size_t fields = table_->fields.size() + (block_ == kHexmap ? 2 : 0);
    if (seen_ != (std::uint64_t{1} << fields) - 1) return false;
    level_ = block_ == kHeader || block_ == kGeneralMap ? Level::kTop : Level::kList;
    return true;
  }

  bool start_array(std::size_t) {
    if (level_ != Level::kTop || (top_key_ != kPlayers && top_key_ != kHexmap && top_key_ != kUnits)) return false;
    level_ = Level::kList;
    list_count_ = 0;
    return true;
  }

  bool end_array() {
    if (level_ != Level::kList) return false;
    const ListShape shape = ShapeOf(top_key_);
    // Players and cells must all be there; the units' list may be shorter, even empty, as its
    // upper limit was kept in start_object.
    if (!shape.at_most && list_count_ != shape.count) return false;
    level_ = Level::kTop;
    return true;
  }

  // Sets `top_key_` or `pending_` for the value that follows, and refuses unknown and repeated
  // keys.
  bool key(std::string& name) {
    if (level_ == Level::kTop) {
      const auto it = std::find(kTopKeys.begin(), kTopKeys.end(), name);
      if (it == kTopKeys.end()) return false;
      top_key_ = static_cast<int>(it - kTopKeys.begin());
      return Mark(top_seen_, static_cast<std::size_t>(top_key_));
    }
    if (level_ != Level::kRecord) return false;
    const std::span<const FieldSpec> fields = table_->fields;
    // Fields come in table order as dump writes them: the next one is tried first.
    if (next_field_ < fields.size() && fields[next_field_].name == name) {
      pending_ = static_cast<int>(next_field_++);
    } else if (const auto it = std::find_if(fields.begin(), fields.end(),
                                            [&](const FieldSpec& f) { return f.name == name; });
               it != fields.end()) {
      pending_ = static_cast<int>(it - fields.begin());
      // The guess goes on from the field just found. After fields 0 and 1, key 5 fails the guess
      // of 2 and is searched for; key 6 then matches at once.
      next_field_ = static_cast<std::size_t>(pending_) + 1;
    } else if (block_ == kHexmap && (name == "x" || name == "y")) {
      pending_ = name == "x" ? kCellColumn : kCellRow;
      return Mark(seen_, fields.size() + (name == "x" ? 0 : 1));
    } else {
      return false;
    }
    return Mark(seen_, static_cast<std::size_t>(pending_));
  }

  bool number_unsigned(Json::number_unsigned_t value) {
    if (level_ != Level::kRecord) return false;
    const int field = std::exchange(pending_, kNoField);
    // A cell's place is checked, not stored: it must agree with the cell's position in the list.
    // On a map 10 columns wide, cell 23 must say x 3 and y 2.
    if (field == kCellColumn) return value == index_ % kMapColumns;
    if (field == kCellRow) return value == index_ / kMapColumns;
    if (field < 0) return false;
    const FieldSpec& f = table_->fields[static_cast<std::size_t>(field)];
    // The width is tested on the 64-bit value, before the cast below could cut it down to one that
    // fits.
    if (f.kind != FieldKind::kNumber || value > f.WidthMax()) return false;
    const auto number = static_cast<unsigned>(value);
    // Outside strict mode such a value is still written, and only a warning is kept.
    if (f.in_form && !f.InFormRange(number)) {
      if (strict_) return false;
      warnings_.push_back({block_, index_, static_cast<std::size_t>(field), number});
    }
    f.Write(record_, number);
    return true;
  }

  // Takes the format's name and the trailing bytes at the top level, and text or hex fields in a
  // record. `why` is filled by the decoders but not passed on.
  bool string(std::string& text) {
    std::string why;
    if (level_ == Level::kTop) {
      if (top_key_ == kFormat) return text == kJsonFormat;
      if (top_key_ != kTrailing) return false;
      auto bytes = HexBytes(text, why);
      if (bytes) parts_.trailing = std::move(*bytes);
      return bytes.has_value();
    }
    if (level_ != Level::kRecord) return false;
    const int field = std::exchange(pending_, kNoField);
    // Also stops a cell's x or y given as a string, since their marks are negative.
    if (field < 0) return false;
    const FieldSpec& f = table_->fields[static_cast<std::size_t>(field)];
    if (f.kind == FieldKind::kNumber) return false;
    const auto bytes = f.kind == FieldKind::kText ? NameBytes(text, f.width, why) : HexBytes(text, why);
    // The size must be exact: fewer bytes would leave part of the field unset, more would run into
    // what follows it in the record.
    if (!bytes || bytes->size() != f.width) return false;
    std::copy(bytes->begin(), bytes->end(), record_ + f.offset);
    return true;
  }

 private:
  enum class Level { kOutside, kTop, kList, kRecord, kDone };

  static const RecordTable& TableOf(int block) {
    switch (block) {
      case kHeader: return kHeaderTable;
      case kGeneralMap: return kGeneralMapTable;
      default: return *ShapeOf(block).table;
    }
  }

  static std::string RecordPath(int block, std::size_t index) {
    if (block == kHexmap) return HexCellPath(index);
    const std::string name(kTopKeys[static_cast<std::size_t>(block)]);
    if (block == kHeader || block == kGeneralMap) return name;
    return name + "[" + std::to_string(index) + "]";
  }

  // A key given twice: the tree keeps the last value, so only the tree pass can tell.
  static bool Mark(std::uint64_t& seen, std::size_t bit) {
    // For bit 3 the mask is 8: `seen` goes from 7 to 15, and a second call with bit 3 fails.
    const std::uint64_t mask = std::uint64_t{1} << bit;
    if (seen & mask) return false;
    seen |= mask;
    return true;
  }

  // Starts each record with no keys seen, so that end_object judges it alone. `index` serves both
  // the check of a cell's place and the path in a warning.
  bool OpenRecord(int block, std::size_t index, std::uint8_t* record) {
    level_ = Level::kRecord;
    block_ = block;
    index_ = index;
    table_ = &TableOf(block);
    record_ = record;
    seen_ = 0;
    next_field_ = 0;
    pending_ = kNoField;
    return true;
  }

  bool strict_;
  ScenarioParts& parts_;
  std::vector<RangeWarning> warnings_;
  Level level_ = Level::kOutside;
  // Stays set while a list and its records are read, so that start_object and end_array still know
  // which list they are in.
  int top_key_ = kNoField;
  std::uint64_t top_seen_ = 0;
  std::size_t list_count_ = 0;
  // The record being read.
  int block_ = kNoField;
  std::size_t index_ = 0;
  const RecordTable* table_ = nullptr;
  std::uint8_t* record_ = nullptr;
  std::uint64_t seen_ = 0;
  std::size_t next_field_ = 0;
  int pending_ = kNoField;
};

static_assert(kUnitTable.fields.size() + 2 <= 64 && kHexCellTable.fields.size() + 2 <= 64,
              "a record's keys are marked in 64 bits");

}  // namespace

std::optional<BuildResult> BuildFromJsonInOnePass(std::string_view json_text, bool strict) {
  ScenarioParts parts;
  // start_object stops at kMaxUnits, so the units never outgrow this room and are not moved while
  // they are read.
  parts.image.units.reserve(kMaxUnits);
  OnePass pass(strict, parts);
  // sax_parse gives false on a syntax error or once an event returns false. The half-filled
  // `parts` belong to this call alone and are dropped with it.
  if (!Json::sax_parse(json_text.begin(), json_text.end(), &pass) || !pass.Finished()) return std::nullopt;
  BuildResult result;
  result.warnings = pass.Warnings();
  result.bytes = JoinScenario(parts);
  return result;
}

}  // namespace scn
