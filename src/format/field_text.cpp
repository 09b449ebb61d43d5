/*
 * Spells record fields and loose bytes as text, the field's kind choosing the form. The main
 * routine appends, so a caller building a long text needs no string of its own for each field.
 */
#include "format/field_text.h"

#include <algorithm>
#include <charconv>

#include "format/text/json_string.h"
#include "format/text/text_codec.h"

namespace scn {

void AppendFieldValue(const FieldSpec& f, const std::uint8_t* record, std::string& out) {
  const std::span<const std::uint8_t> bytes(record + f.offset, f.width);
  switch (f.kind) {
    case FieldKind::kNumber: {
      // Twelve characters hold any 32-bit number with its sign; to_chars writes no NUL, so the
      // append stops at the pointer it returns.
      char digits[12];
      out.append(digits, std::to_chars(digits, digits + sizeof digits, f.Read(record)).ptr);
      break;
    }
    case FieldKind::kText: AppendJsonString(out, NameText(bytes)); break;
    case FieldKind::kBytes: out += '"' + HexText(bytes) + '"'; break;
  }
}

std::string FieldValue(const FieldSpec& f, const std::uint8_t* record) {
  std::string out;
  AppendFieldValue(f, record, out);
  return out;
}

bool SameValue(const FieldSpec& f, const std::uint8_t* a, const std::uint8_t* b) { return f.SameIn(a, b); }

std::string ByteCountText(std::size_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

std::string TrailingText(std::span<const std::uint8_t> bytes) {
  // 16 bytes are still spelled in hex; 17 read "17 bytes".
  return bytes.size() <= kTrailingShownWhole ? '"' + HexText(bytes) + '"' : ByteCountText(bytes.size());
}

}  // namespace scn
