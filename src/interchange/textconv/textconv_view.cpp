/*
 * Writes a scenario, or bytes that are none, as lines of text for a diff. TextconvView puts a line
 * of counts first, then one line per record, then the trailing bytes in hex; RawBytesView gives a
 * reason and the whole file in hex. The helpers append to the text held by one TextPieces and call
 * Written after each line, which hands on a piece once enough has gathered. The overloads that
 * return a string run the same code through WholeText.
 */
#include "interchange/textconv/textconv_view.h"

#include <algorithm>
#include <charconv>

#include "format/file_blocks.h"
#include "format/record_tables.h"
#include "format/field_text.h"
#include "format/record_path.h"

namespace scn {

namespace {

constexpr std::size_t kBytesPerHexLine = 32;

void PutNumber(std::string& out, std::size_t value) {
  // A 64-bit size has at most 20 digits, so to_chars has room for every value and its error code
  // needs no check.
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

bool AllZero(std::span<const std::uint8_t> bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

// A number is judged by its value, any other kind of field by all of its bytes.
bool FieldIsZero(const FieldSpec& f, const std::uint8_t* record) {
  if (f.kind == FieldKind::kNumber) return f.Read(record) == 0;
  return AllZero(std::span(record + f.offset, f.width));
}

// "path: name=value name=value", the fields that are zero left out.
void PutRecordLine(const FileBlock& block, std::size_t index, const std::uint8_t* record, TextPieces& pieces) {
  // This reference stays good across Written, which clears the string but does not replace it.
  std::string& out = pieces.Text();
  out += RecordPath(block, index);
  out += ':';
  for (const FieldSpec& f : block.record->fields) {
    if (FieldIsZero(f, record)) continue;
    out.append(" ").append(f.name).append("=");
    AppendFieldValue(f, record, out);
  }
  out += '\n';
  pieces.Written();
}

// Lines of "LABEL OFFSET: hex", the offset that of the line's first byte in the file.
void PutHexLines(std::string_view label, std::span<const std::uint8_t> bytes, std::size_t first_offset,
                 TextPieces& pieces) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string& out = pieces.Text();
  // 70 bytes from offset 1000 make lines at 1000, 1032 and 1064, the last with the 6 bytes left
  // over.
  for (std::size_t at = 0; at < bytes.size(); at += kBytesPerHexLine) {
    out.append(label).append(" ");
    PutNumber(out, first_offset + at);
    out += ':';
    out += ' ';
    for (const std::uint8_t b : bytes.subspan(at, std::min(kBytesPerHexLine, bytes.size() - at))) {
      // High half first, so the byte 0xa7 becomes "a7".
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
    out += '\n';
    pieces.Written();
  }
}

}  // namespace

void TextconvView(const ScenarioParts& parts, TextPieces& pieces) {
  const ScenarioImage& image = parts.image;
  std::string& out = pieces.Text();
  out += "scenario: ";
  PutNumber(out, image.units.size());
  out += " unit records, ";
  PutNumber(out, parts.trailing.size());
  out += " bytes after them; fields that are 0 and hex cells that hold nothing are left out\n";
  ForEachRecord(image, image.units.size(),
                [&](const FileBlock& block, std::size_t i, std::span<const std::uint8_t> record) {
                  // Only map cells are dropped when all zero. Any other record keeps its line,
                  // with nothing after the colon when its fields are all zero.
                  if (block.id == BlockId::kMap && AllZero(record)) return;
                  PutRecordLine(block, i, record.data(), pieces);
                });
  // The trailing bytes start after the fixed part and the unit records, so the offsets shown are
  // those in the file.
  PutHexLines("trailing", parts.trailing, scnfile::kFixedSize + image.units.size() * scnfile::kUnitSize, pieces);
  // Without this the text since the last full piece would never reach the sink. WholeText calls
  // HandOn again, which does nothing on an empty text.
  pieces.HandOn();
}

void RawBytesView(std::span<const std::uint8_t> file, const std::string& why, TextPieces& pieces) {
  pieces.Put("not a scenario, shown as its " + std::to_string(file.size()) + " bytes in hex: " + why + "\n");
  PutHexLines("bytes", file, 0, pieces);
  pieces.HandOn();
}

std::string TextconvView(const ScenarioParts& parts) {
  return WholeText([&](TextPieces& pieces) { TextconvView(parts, pieces); });
}

std::string RawBytesView(std::span<const std::uint8_t> file, const std::string& why) {
  return WholeText([&](TextPieces& pieces) { RawBytesView(file, why, pieces); });
}

}  // namespace scn
