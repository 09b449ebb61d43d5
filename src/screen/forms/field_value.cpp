/*
 * Gives a form one way to read and write a value, whether it sits in a record's bytes or in an
 * editor's own variable. Each factory sets the kind and the pointer that goes with it, and the
 * accessors switch on that kind. Only pointers are held, so the variable or record must outlive
 * every copy of the value.
 */
#include "screen/forms/field_value.h"

#include <algorithm>
#include <stdexcept>

#include "format/little_endian.h"

namespace scn {

FieldValue FieldValue::Byte(std::uint8_t& byte) {
  FieldValue v(Kind::kByte);
  v.bytes_ = &byte;
  return v;
}

FieldValue FieldValue::Word(std::uint16_t& word) {
  FieldValue v(Kind::kWord);
  v.word_ = &word;
  return v;
}

FieldValue FieldValue::LittleEndianWord(std::uint8_t* first) {
  FieldValue v(Kind::kLittleEndianWord);
  v.bytes_ = first;
  return v;
}

FieldValue FieldValue::Bits(std::uint8_t& byte, BitField bits) {
  FieldValue v(Kind::kBits);
  v.bytes_ = &byte;
  v.bits_ = bits;
  return v;
}

FieldValue FieldValue::TextRun(std::span<std::uint8_t> run) {
  FieldValue v(Kind::kTextRun);
  v.bytes_ = run.data();
  v.width_ = run.size();
  return v;
}

FieldValue FieldValue::Text(std::string& text) {
  FieldValue v(Kind::kText);
  v.text_ = &text;
  return v;
}

FieldValue FieldValue::InRecord(std::span<std::uint8_t> record, const RecordField& field) {
  // The check comes before the pointer is formed: offset 10 with width 2 needs a record of at
  // least 12 bytes.
  if (field.offset + std::size_t{field.width} > record.size())
    throw std::logic_error("record field " + std::string(field.name) + " lies past its record");
  std::uint8_t* const first = record.data() + field.offset;
  if (field.kind == FieldKind::kText) return TextRun({first, field.width});
  if (field.kind == FieldKind::kNumber && field.width == 1) return Byte(*first);
  if (field.kind == FieldKind::kNumber && field.width == 2) return LittleEndianWord(first);
  throw std::logic_error("record field " + std::string(field.name) + " is no number or text a form edits");
}

unsigned FieldValue::Top() const {
  switch (kind_) {
    case Kind::kByte: return 0xFF;
    case Kind::kWord: case Kind::kLittleEndianWord: return 0xFFFF;
    case Kind::kBits: return bits_.Max();
    case Kind::kTextRun: case Kind::kText: break;
  }
  // A text has no largest number; Form::Bind takes this 0 as the top of its range.
  return 0;
}

unsigned FieldValue::Number() const {
  switch (kind_) {
    case Kind::kByte: return *bytes_;
    case Kind::kWord: return *word_;
    case Kind::kLittleEndianWord: return ReadWord(bytes_);
    case Kind::kBits: return bits_.In(*bytes_);
    case Kind::kTextRun: case Kind::kText: break;
  }
  return 0;
}

void FieldValue::SetNumber(unsigned value) const {
  switch (kind_) {
    // The high bits are dropped, not clamped: 300 stored in a byte becomes 44.
    case Kind::kByte: *bytes_ = static_cast<std::uint8_t>(value & 0xFF); break;
    case Kind::kWord: *word_ = static_cast<std::uint16_t>(value & 0xFFFF); break;
    case Kind::kLittleEndianWord: WriteWord(bytes_, value & 0xFFFF); break;
    case Kind::kBits: *bytes_ = bits_.With(*bytes_, value); break;
    case Kind::kTextRun: case Kind::kText: break;
  }
}

std::string FieldValue::GetText() const {
  if (kind_ == Kind::kText) return *text_;
  if (kind_ == Kind::kTextRun) return std::string(bytes_, bytes_ + width_);
  return {};
}

void FieldValue::SetText(const std::string& text) const {
  if (kind_ == Kind::kText) *text_ = text;
  if (kind_ != Kind::kTextRun) return;
  // Clearing first leaves no tail of a longer old name: ANNA over ROBERT in a run of 8 gives ANNA
  // and four bytes 0. A text as long as the run fills it, with no byte 0 after it.
  std::fill(bytes_, bytes_ + width_, std::uint8_t{0});
  std::copy_n(text.begin(), std::min(text.size(), width_), bytes_);
}

}  // namespace scn
