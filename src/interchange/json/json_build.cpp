// Building a scenario from its JSON in one pass: each value goes into its record's bytes as the
// reader hands it on, and whatever is wrong is told with its path, the value as written and what
// was expected. No tree is made and no path is spelled unless a message needs it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "format/file_blocks.h"
#include "format/text/printable_text.h"
#include "format/range_text.h"
#include "format/record_path.h"
#include "format/record_tables.h"
#include "format/text/text_codec.h"
#include "interchange/json/json_reader.h"
#include "interchange/json/scenario_json.h"

namespace scn {

namespace {

// A scenario nests three levels deep; far deeper values are refused as they are read.
constexpr int kDeepestNesting = 32;

// The keys of the top level, in the order dump writes them: the file's blocks between the mark
// of the layout and the bytes after them. A block of one record is an object, the others lists.
enum TopKey : int { kFormat, kHeader, kPlayers, kHexmap, kGeneralMap, kUnits, kTrailing, kTopKeyCount };
struct TopField {
  std::string_view key;
  const char* refused;  // what a value of the wrong kind is told
  BlockId block = BlockId::kHeader;
  const char* records = "";  // a list: what it holds
};
constexpr std::array<TopField, kTopKeyCount> kTopFields = {{
    {"format", "is not a layout this program reads (expected \"scn/1\")"},
    {"header", "is not an object", BlockId::kHeader},
    {"players", "is not a list", BlockId::kPlayers, "player records"},
    {"hexmap", "is not a list", BlockId::kMap, "hex cells"},
    {"general_map", "is not an object", BlockId::kGeneralMap},
    {"units", "is not a list", BlockId::kUnits, "unit records"},
    {"trailing", "is not a text of hex digits"},
}};
const TopField& Top(int key) { return kTopFields[static_cast<std::size_t>(key)]; }
const FileBlock& BlockOf(int key) { return Block(Top(key).block); }
bool IsList(int key) { return key == kPlayers || key == kHexmap || key == kUnits; }
bool IsRecord(int key) { return key == kHeader || key == kGeneralMap; }
// The units' list holds at most its count, the others exactly theirs.
bool AtMost(int key) { return key == kUnits; }

std::string TopExpected(int key) {
  if (key == kFormat) return "\"" + std::string(kJsonFormat) + "\"";
  if (key == kTrailing) return "hex digits, two a byte";
  if (!IsList(key)) return "an object";
  return std::string("a list of ") + (AtMost(key) ? "up to " : "") + std::to_string(BlockOf(key).count) + " " +
         Top(key).records;
}

std::string WidthWords(const FieldSpec& f) {
  if (f.bits) return std::to_string(f.bits) + (f.bits == 1 ? " bit" : " bits");
  return f.width == 1 ? "one byte" : "two bytes";
}

std::string FieldExpected(const FieldSpec& f) {
  if (f.kind == FieldKind::kNumber) return "a number " + RangeText(0, f.WidthMax());
  if (f.kind == FieldKind::kText) return "a text of up to " + std::to_string(f.width) + " characters";
  return std::to_string(f.width * 2) + " hex digits";
}

std::string FieldRefused(const FieldSpec& f) {
  if (f.kind == FieldKind::kNumber) return "is not a number (expected " + RangeText(0, f.WidthMax()) + ")";
  return "is not a text (expected " + FieldExpected(f) + ")";
}

const char* RecordWords(const RecordTable& table) {
  if (&table == &kHeaderTable) return "the header";
  if (&table == &kPlayerTable) return "a player record";
  if (&table == &kHexCellTable) return "a hex cell";
  if (&table == &kGeneralMapTable) return "the general map record";
  return "a unit record";
}

// A value as a message quotes it: as written, cut when long.
std::string Shown(const JsonScalar& value) { return Excerpt(value.Source()); }
// An object or list without the spaces and line breaks between its values.
std::string ShownWhole(std::string_view source) {
  std::string compact;
  bool in_text = false, escaped = false;
  for (std::size_t i = 0; i < source.size() && compact.size() <= 64; ++i) {
    const char c = source[i];
    if (!in_text && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) continue;
    compact += c;
    if (escaped) escaped = false;
    else if (c == '\\') escaped = in_text;
    else if (c == '"') in_text = !in_text;
  }
  return Excerpt(compact);
}

constexpr int kNone = -1, kCellColumn = -2, kCellRow = -3;

// Where the reader is: the scenario's object, one of its lists, a record, or a value that is
// passed over.
struct Frame {
  enum class Kind { kTop, kList, kRecord, kSkip } kind;
  int block = kNone;           // the top key of the list or record
  std::size_t index = 0;       // a record: its place in its list; a list: the values so far
  const RecordTable* table = nullptr;
  std::uint8_t* bytes = nullptr;
  std::uint64_t seen = 0;      // the keys given so far, a bit each
  std::size_t next_field = 0;  // where the next key is looked for first: dump writes them in order
  int pending = kNone;         // whose value comes next: a top key, a field, a cell's place, or none to take
  std::size_t errors_before = 0, warnings_before = 0;  // a list: what had been told before it
  std::string path{};          // a value passed over: its place,
  std::string refused{};       // and what it is told when it ends (empty: nothing, told before)
};

static_assert(kUnitTable.fields.size() + 2 <= 64 && kHexCellTable.fields.size() + 2 <= 64,
              "a record's keys are marked in 64 bits");

class Builder {
 public:
  explicit Builder(bool strict) : strict_(strict) {
    parts_.image.units.reserve(kMaxUnits);
    frames_.reserve(kDeepestNesting + 1);
  }

  // The reader's events.
  void Scalar(const JsonScalar& value) {
    if (frames_.empty()) return Error("", Shown(value) + " is not an object");
    Frame& f = frames_.back();
    switch (f.kind) {
      case Frame::Kind::kTop: return TopValue(f, value);
      case Frame::Kind::kList: return Error(ElementPath(f.block, f.index++), Shown(value) + " is not an object");
      case Frame::Kind::kRecord: return FieldValue(f, value);
      case Frame::Kind::kSkip: return;
    }
  }

  void Open(JsonKind kind) {
    const bool object = kind == JsonKind::kObject;
    if (frames_.empty()) {
      if (object) frames_.push_back({Frame::Kind::kTop});
      else PushSkip("", "is not an object");
      return;
    }
    Frame& f = frames_.back();
    switch (f.kind) {
      case Frame::Kind::kTop:
        if (f.pending == kNone) return PushSkip("", "");
        if (object && IsRecord(f.pending)) return PushRecord(f.pending, 0);
        if (!object && IsList(f.pending)) return PushList(f.pending);
        return PushSkip(std::string(Top(f.pending).key), Top(f.pending).refused);
      case Frame::Kind::kList: {
        const int block = f.block;
        const std::size_t index = f.index++;
        if (!object) return PushSkip(ElementPath(block, index), "is not an object");
        if (index < BlockOf(block).count) return PushRecord(block, index);
        return PushSkip(ElementPath(block, index), "");  // past the end: only counted
      }
      case Frame::Kind::kRecord: {
        if (f.pending == kNone) return PushSkip(RecordPath(f), "");
        if (f.pending < 0) return PushSkip(FieldPath(f, CellKey(f)), CellRefused(f));
        const FieldSpec& field_spec = f.table->fields[static_cast<std::size_t>(f.pending)];
        return PushSkip(FieldPath(f, field_spec.name), FieldRefused(field_spec));
      }
      case Frame::Kind::kSkip: return PushSkip(f.path, "");
    }
  }

  void Key(std::string_view name) {
    Frame& f = frames_.back();
    if (f.kind == Frame::Kind::kTop) TopKeyNamed(f, name);
    else if (f.kind == Frame::Kind::kRecord) FieldNamed(f, name);
  }

  void Close(JsonKind, std::string_view source) {
    const Frame f = std::move(frames_.back());
    frames_.pop_back();
    switch (f.kind) {
      case Frame::Kind::kSkip:
        if (!f.refused.empty()) Error(f.path, ShownWhole(source) + " " + f.refused);
        return;
      case Frame::Kind::kRecord: return MissingFields(f);
      case Frame::Kind::kList: return ListEnd(f);
      case Frame::Kind::kTop: return TopEnd(f);
    }
  }

  BuildResult Finish(const JsonEnd& end) {
    switch (end.how) {
      case JsonEnd::How::kTooDeep:
        return OnlyError("values are nested more than " + std::to_string(kDeepestNesting) +
                         " levels deep; a scenario nests 3");
      case JsonEnd::How::kSyntaxError:
        return OnlyError("not valid JSON: parse error at line " + std::to_string(end.line) + ", column " +
                         std::to_string(end.column) + ": " + end.why);
      case JsonEnd::How::kHugeNumber:
        // Told where it stands; a value passed over is told here, as nothing else will be.
        Scalar(end.huge);
        if (!frames_.empty() && frames_.back().kind == Frame::Kind::kSkip)
          Error(frames_.back().path, Shown(end.huge) + " is a number too large to read");
        break;
      case JsonEnd::How::kWhole: break;
    }
    BuildResult result;
    result.errors = std::move(errors_);
    result.warnings = std::move(warnings_);
    if (end.how == JsonEnd::How::kWhole && result.errors.empty() && finished_) {
      result.bytes = JoinScenario(parts_, trailing_.size() / 2);
      AppendHexBytes(trailing_, *result.bytes);
    }
    return result;
  }

 private:
  void Error(const std::string& path, const std::string& text) { errors_.push_back(Where(path) + text); }
  void Warning(const std::string& path, const std::string& text) {
    (strict_ ? errors_ : warnings_).push_back(Where(path) + text);
  }
  static std::string Where(const std::string& path) { return (path.empty() ? "(top level)" : path) + ": "; }

  BuildResult OnlyError(const std::string& text) {
    BuildResult result;
    result.errors.push_back(Where("") + text);
    return result;
  }

  static std::string ElementPath(int block, std::size_t index) {
    if (block == kHexmap) return HexCellPath(index);
    return std::string(Top(block).key) + "[" + std::to_string(index) + "]";
  }
  static std::string RecordPath(const Frame& f) {
    if (IsRecord(f.block)) return std::string(Top(f.block).key);
    return ElementPath(f.block, f.index);
  }
  static std::string FieldPath(const Frame& f, std::string_view key) {
    return RecordPath(f) + "." + PrintableText(key);
  }

  void PushSkip(std::string path, std::string refused) {
    Frame skip{Frame::Kind::kSkip};
    skip.path = std::move(path);
    skip.refused = std::move(refused);
    frames_.push_back(std::move(skip));
  }
  void PushList(int block) {
    Frame list{Frame::Kind::kList};
    list.block = block;
    list.errors_before = errors_.size();
    list.warnings_before = warnings_.size();
    frames_.push_back(std::move(list));
  }
  void PushRecord(int block, std::size_t index) {
    Frame record{Frame::Kind::kRecord};
    record.block = block;
    record.index = index;
    record.table = BlockOf(block).record;
    if (block == kUnits) parts_.image.units.emplace_back();
    record.bytes = RecordBytes(parts_.image, Top(block).block, index).data();
    frames_.push_back(std::move(record));
  }

  void TopKeyNamed(Frame& f, std::string_view name) {
    f.pending = kNone;
    const auto it = std::find_if(kTopFields.begin(), kTopFields.end(), [&](const TopField& t) { return t.key == name; });
    if (it == kTopFields.end()) return Error(PrintableText(name), "unknown field of a scenario");
    const auto key = static_cast<int>(it - kTopFields.begin());
    if (Mark(f, static_cast<std::size_t>(key))) f.pending = key;
    else Error(std::string(name), "given twice in one object");
  }

  void FieldNamed(Frame& f, std::string_view name) {
    f.pending = kNone;
    const std::span<const FieldSpec> fields = f.table->fields;
    std::size_t bit = fields.size();
    if (f.next_field < fields.size() && fields[f.next_field].name == name) {
      bit = f.next_field;
    } else {
      bit = static_cast<std::size_t>(
          std::find_if(fields.begin(), fields.end(), [&](const FieldSpec& s) { return s.name == name; }) - fields.begin());
    }
    int field = static_cast<int>(bit);
    if (bit < fields.size()) {
      f.next_field = bit + 1;
    } else if (f.block == kHexmap && (name == "x" || name == "y")) {
      field = name == "x" ? kCellColumn : kCellRow;
      bit = fields.size() + (name == "x" ? 0 : 1);
    } else {
      return Error(FieldPath(f, name), std::string("unknown field of ") + RecordWords(*f.table));
    }
    if (Mark(f, bit)) f.pending = field;
    else Error(FieldPath(f, name), "given twice in one object");
  }

  // False when the key was given before.
  static bool Mark(Frame& f, std::size_t bit) {
    const std::uint64_t mask = std::uint64_t{1} << bit;
    if (f.seen & mask) return false;
    f.seen |= mask;
    return true;
  }

  void TopValue(Frame& f, const JsonScalar& value) {
    if (f.pending == kNone) return;
    const std::string key(Top(f.pending).key);
    if (f.pending == kFormat && value.kind == JsonKind::kString && value.text == kJsonFormat) return;
    if (f.pending == kTrailing && value.kind == JsonKind::kString) {
      const std::string why = HexDigitsFault(value.text);
      if (why.empty()) trailing_ = value.text;
      else Error(key, Shown(value) + " " + why);
      return;
    }
    Error(key, Shown(value) + " " + Top(f.pending).refused);
  }

  void FieldValue(const Frame& f, const JsonScalar& value) {
    if (f.pending == kNone) return;
    if (f.pending < 0) return CellPlace(f, value);
    const FieldSpec& field_spec = f.table->fields[static_cast<std::size_t>(f.pending)];
    if (field_spec.kind == FieldKind::kNumber && value.kind == JsonKind::kNumber) return NumberField(f, field_spec, value);
    if (field_spec.kind != FieldKind::kNumber && value.kind == JsonKind::kString) return TextField(f, field_spec, value);
    Error(FieldPath(f, field_spec.name), Shown(value) + " " + FieldRefused(field_spec));
  }

  void NumberField(const Frame& f, const FieldSpec& field_spec, const JsonScalar& value) {
    const unsigned max = field_spec.WidthMax();
    if (!value.number.WholeUpTo(max)) {
      return Error(FieldPath(f, field_spec.name),
                   Shown(value) + (value.number.whole ? " does not fit " + WidthWords(field_spec) + " (" + RangeText(0, max) + ")"
                                                      : " is not a whole number (expected " + RangeText(0, max) + ")"));
    }
    const auto number = static_cast<unsigned>(value.number.magnitude);
    if (field_spec.in_form && !field_spec.InFormRange(number))
      Warning(FieldPath(f, field_spec.name), OutsideRangeText(number, field_spec.min, field_spec.max));
    field_spec.Write(f.bytes, number);
  }

  void TextField(const Frame& f, const FieldSpec& field_spec, const JsonScalar& value) {
    std::string why;
    const auto bytes = field_spec.kind == FieldKind::kText ? NameBytes(value.text, field_spec.width, why) : HexBytes(value.text, why);
    if (bytes && bytes->size() == field_spec.width) {
      std::copy(bytes->begin(), bytes->end(), f.bytes + field_spec.offset);
      return;
    }
    if (bytes) why = "is " + std::to_string(bytes->size()) + " bytes; the field holds " + std::to_string(field_spec.width);
    Error(FieldPath(f, field_spec.name), Shown(value) + " " + why);
  }

  // A cell's "x" and "y" must name the place it holds in the list.
  static std::size_t CellPlaceOf(const Frame& f) {
    return f.pending == kCellColumn ? f.index % kMapColumns : f.index / kMapColumns;
  }
  static std::string_view CellKey(const Frame& f) { return f.pending == kCellColumn ? "x" : "y"; }
  static std::string CellRefused(const Frame& f) {
    return std::string("is not the ") + (f.pending == kCellColumn ? "column" : "row") + " of cell " +
           std::to_string(f.index) + " of the list (" + std::to_string(CellPlaceOf(f)) + ")";
  }
  void CellPlace(const Frame& f, const JsonScalar& value) {
    const std::size_t place = CellPlaceOf(f);
    if (value.kind == JsonKind::kNumber && value.number.WholeUpTo(place) && value.number.magnitude == place) return;
    Error(FieldPath(f, CellKey(f)), Shown(value) + " " + CellRefused(f));
  }

  void MissingFields(const Frame& f) {
    const std::span<const FieldSpec> fields = f.table->fields;
    const std::size_t keys = fields.size() + (f.block == kHexmap ? 2 : 0);
    if (f.seen == (std::uint64_t{1} << keys) - 1) return;
    for (std::size_t i = 0; i < keys; ++i) {
      if (f.seen & (std::uint64_t{1} << i)) continue;
      if (i < fields.size()) Error(FieldPath(f, fields[i].name), "missing (expected " + FieldExpected(fields[i]) + ")");
      else if (i == fields.size()) Error(FieldPath(f, "x"), "missing (expected the cell's column)");
      else Error(FieldPath(f, "y"), "missing (expected the cell's row)");
    }
  }

  // A list of the wrong length is told as that alone: its records' faults would only mislead.
  void ListEnd(const Frame& f) {
    const std::size_t count = BlockOf(f.block).count;
    if (AtMost(f.block) ? f.index <= count : f.index == count) return;
    errors_.resize(f.errors_before);
    warnings_.resize(f.warnings_before);
    Error(std::string(Top(f.block).key), std::to_string(f.index) + " records; a scenario holds " +
                                             (AtMost(f.block) ? "at most " : "") + std::to_string(count) + " " +
                                             Top(f.block).records +
                                             (AtMost(f.block) ? " (put further bytes in \"trailing\")" : ""));
  }

  void TopEnd(const Frame& f) {
    for (std::size_t key = 0; key < kTopFields.size(); ++key)
      if (!(f.seen & (std::uint64_t{1} << key)))
        Error(std::string(kTopFields[key].key), "missing (expected " + TopExpected(static_cast<int>(key)) + ")");
    finished_ = true;
  }

  bool strict_;
  ScenarioParts parts_;
  std::string_view trailing_;  // hex digits, made bytes straight into the file at the end
  std::vector<Frame> frames_;
  std::vector<std::string> errors_, warnings_;
  bool finished_ = false;
};

}  // namespace

BuildResult BuildFromJson(LargeBuffer& json_text, bool strict) {
  Builder builder(strict);
  JsonReader<Builder> reader(json_text, builder, kDeepestNesting);
  return builder.Finish(reader.Read());
}

BuildResult BuildFromJson(std::string_view json_text, bool strict) {
  LargeBuffer text;
  text.resize(json_text.size());
  if (!json_text.empty()) std::memcpy(text.data(), json_text.data(), json_text.size());
  return BuildFromJson(text, strict);
}

}  // namespace scn
