#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "format/record_field.h"

namespace scn {

// Where a form field's value lives: a byte, a little-endian word, a bit field of a byte or a run
// of characters (a name, ended by bytes 0) inside a record's bytes, or a working copy of the
// editor (a byte, a word, a text).
class FieldValue {
 public:
  static FieldValue Byte(std::uint8_t& byte);
  static FieldValue Word(std::uint16_t& word);
  static FieldValue LittleEndianWord(std::uint8_t* first);
  static FieldValue Bits(std::uint8_t& byte, BitField bits);
  static FieldValue TextRun(std::span<std::uint8_t> run);
  static FieldValue Text(std::string& text);
  // The bytes of `field` in `record`, as the field's width and kind read them: a byte, a word or
  // a run of characters. A record field of another shape is a fault of the program.
  static FieldValue InRecord(std::span<std::uint8_t> record, const RecordField& field);

  bool IsNumber() const { return kind_ != Kind::kTextRun && kind_ != Kind::kText; }
  // The largest number it holds.
  unsigned Top() const;
  unsigned Number() const;
  // The value cut to what it holds.
  void SetNumber(unsigned value) const;
  std::string GetText() const;
  // A run takes the text from its first byte on and bytes 0 past it, so that the name ends
  // exactly where the text ends for every reader of the record.
  void SetText(const std::string& text) const;

 private:
  enum class Kind { kByte, kWord, kLittleEndianWord, kBits, kTextRun, kText };
  explicit FieldValue(Kind kind) : kind_(kind) {}

  Kind kind_;
  std::uint8_t* bytes_ = nullptr;
  std::size_t width_ = 0;
  std::uint16_t* word_ = nullptr;
  std::string* text_ = nullptr;
  BitField bits_{};
};

}  // namespace scn
