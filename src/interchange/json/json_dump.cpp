#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "format/field_text.h"
#include "interchange/json/scenario_json.h"
#include "format/text/text_codec.h"
#include "format/file_blocks.h"
#include "format/record_tables.h"

namespace scn {

namespace {

constexpr std::size_t kLongestNumber = 5;  // 65535

// The dump's text, written through a pointer into room made beforehand: room is made a record's
// line at a time, so each value costs a copy and no check. Each piece made is handed on once it
// is large, so that only about a piece is ever held.
class Writer {
 public:
  explicit Writer(TextPieces& pieces) : pieces_(pieces), text_(pieces.Text()) {}
  ~Writer() { Finish(); }

  void MakeRoom(std::size_t most) {
    if (used_ >= TextPieces::kPiece) Finish();
    if (text_.size() - used_ < most) text_.resize(used_ + most);
  }
  void Put(std::string_view part) {
    std::memcpy(text_.data() + used_, part.data(), part.size());
    used_ += part.size();
  }
  void Put(char c) { text_[used_++] = c; }
  void PutNumber(unsigned value) {
    char* at = text_.data() + used_;
    used_ += static_cast<std::size_t>(std::to_chars(at, at + kLongestNumber, value).ptr - at);
  }
  // For long parts of unknown length.
  void PutChecked(std::string_view part) {
    MakeRoom(part.size());
    Put(part);
  }
  // The bytes' hex digits, written straight into the text a piece at a time (the trailing bytes
  // may be most of a file).
  void PutHex(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kBytesAPiece = TextPieces::kPiece / 2;
    for (std::size_t at = 0; at < bytes.size(); at += kBytesAPiece) {
      const std::span<const std::uint8_t> part = bytes.subspan(at, std::min(kBytesAPiece, bytes.size() - at));
      MakeRoom(2 * part.size());
      WriteHexDigits(part, text_.data() + used_);
      used_ += 2 * part.size();
    }
  }
  // Hands on what is made.
  void Finish() {
    text_.resize(used_);
    pieces_.HandOn();
    used_ = 0;
  }

 private:
  TextPieces& pieces_;
  std::string& text_;
  std::size_t used_ = 0;
};

std::string KeyText(std::string_view key) { return "\"" + std::string(key) + "\": "; }

// What a record's line holds besides its values: the text before each value (the key, after
// the comma that parts it from the one before), made once a table, and the longest the line
// can get.
struct RecordTexts {
  std::vector<std::string> before;
  std::size_t longest = 0;
};

RecordTexts MakeRecordTexts(const RecordTable& table) {
  // A name's byte is at most \u00XX; the cell's place `"x": 44, "y": 39, `; "    {" and "},\n".
  constexpr std::size_t kEscapedByte = 6, kPlacePrefix = 24, kLineFrame = 10;
  RecordTexts texts;
  texts.longest = kPlacePrefix + kLineFrame;
  for (const FieldSpec& f : table.fields) {
    std::string before = (texts.before.empty() ? "" : ", ") + KeyText(f.name);
    texts.longest += before.size() + (f.kind == FieldKind::kNumber ? kLongestNumber
                                      : f.kind == FieldKind::kText ? 2 + kEscapedByte * f.width
                                                                   : 2 + 2 * f.width);
    texts.before.push_back(std::move(before));
  }
  return texts;
}

const RecordTexts& TextsOf(const RecordTable& table) {
  static const RecordTexts header = MakeRecordTexts(kHeaderTable), player = MakeRecordTexts(kPlayerTable),
                           cell = MakeRecordTexts(kHexCellTable), general = MakeRecordTexts(kGeneralMapTable),
                           unit = MakeRecordTexts(kUnitTable);
  if (&table == &kHeaderTable) return header;
  if (&table == &kPlayerTable) return player;
  if (&table == &kHexCellTable) return cell;
  if (&table == &kGeneralMapTable) return general;
  return unit;
}

// One record on one line; `place` writes keys before the fields (a cell's place).
template <typename Place>
void PutRecord(const RecordTable& table, const std::uint8_t* record, Writer& out, Place place) {
  const RecordTexts& texts = TextsOf(table);
  out.MakeRoom(texts.longest);
  out.Put('{');
  place();
  std::string value;
  for (std::size_t i = 0; i < table.fields.size(); ++i) {
    const FieldSpec& f = table.fields[i];
    out.Put(texts.before[i]);
    if (f.kind == FieldKind::kNumber) {
      out.PutNumber(f.Read(record));
    } else {
      value.clear();
      AppendFieldValue(f, record, value);
      out.Put(value);
    }
  }
  out.Put('}');
}
void PutRecord(const RecordTable& table, const std::uint8_t* record, Writer& out) {
  PutRecord(table, record, out, [] {});
}

// How many records of the block the dump writes: the whole unit records present, every other
// block whole.
std::size_t RecordsWritten(const FileBlock& block, const ScenarioImage& image) {
  return block.id == BlockId::kUnits ? image.units.size() : block.count;
}

// A cell's place, before its fields.
void PutPlace(std::size_t cell, Writer& out) {
  out.Put("\"x\": ");
  out.PutNumber(static_cast<unsigned>(cell % kMapColumns));
  out.Put(", \"y\": ");
  out.PutNumber(static_cast<unsigned>(cell / kMapColumns));
  out.Put(", ");
}

// A block of one record as an object; any other as a list, one record a line.
void PutBlock(const FileBlock& block, const ScenarioImage& image, Writer& out) {
  const RecordTable& table = *block.record;
  if (block.count == 1) {
    out.PutChecked("  " + KeyText(table.name));
    PutRecord(table, RecordBytes(image, block.id, 0).data(), out);
    out.PutChecked(",\n");
    return;
  }
  const std::size_t count = RecordsWritten(block, image);
  out.PutChecked("  " + KeyText(table.name) + "[");
  for (std::size_t i = 0; i < count; ++i) {
    out.PutChecked(i == 0 ? "\n    " : ",\n    ");
    const std::uint8_t* record = RecordBytes(image, block.id, i).data();
    if (block.id == BlockId::kMap)
      PutRecord(table, record, out, [&] { PutPlace(i, out); });
    else
      PutRecord(table, record, out);
  }
  out.PutChecked(count == 0 ? "],\n" : "\n  ],\n");
}

}  // namespace

void DumpJson(const ScenarioParts& parts, TextPieces& pieces) {
  Writer out(pieces);
  out.PutChecked("{\n  " + KeyText("format") + "\"" + std::string(kJsonFormat) + "\",\n");
  for (const FileBlock& block : kFileBlocks) PutBlock(block, parts.image, out);
  out.PutChecked("  " + KeyText("trailing") + "\"");
  out.PutHex(parts.trailing);
  out.PutChecked("\"\n}\n");
}

std::string DumpJson(const ScenarioParts& parts) {
  return WholeText([&](TextPieces& pieces) { DumpJson(parts, pieces); });
}

}  // namespace scn
