#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "format/little_endian.h"

namespace scn {

// How a field's bytes read as a value: a number (a byte or a little-endian word), a run of
// characters (a name), or a run of bytes without a known meaning.
enum class FieldKind : std::uint8_t { kNumber, kText, kBytes };

// One field of a record's byte image: where it lies, the range the editor's form lets the user
// enter, and the stable English name and meaning that text formats and the format reference show.
struct RecordField {
  std::string_view name;  // snake_case, as text formats spell it
  std::uint16_t offset;
  std::uint8_t width;  // 1 byte, 2 (little-endian word), or the length of a run
  unsigned min = 0, max = 0;  // the form's range; for a field no form edits, all its bytes hold
  std::string_view meaning;
  FieldKind kind = FieldKind::kNumber;
  bool in_form = true;  // some editor form edits it

  // The largest value the field's bytes hold.
  constexpr unsigned WidthMax() const { return width == 1 ? 0xFFu : 0xFFFFu; }
};

// The field builders of the record tables.
constexpr RecordField Byte(std::string_view name, std::uint16_t offset, unsigned min, unsigned max,
                           std::string_view meaning) {
  return {name, offset, 1, min, max, meaning};
}
constexpr RecordField Byte(std::string_view name, std::uint16_t offset, std::string_view meaning) {
  return Byte(name, offset, 0, 0xFF, meaning);
}
constexpr RecordField Word(std::string_view name, std::uint16_t offset, unsigned min, unsigned max,
                           std::string_view meaning) {
  return {name, offset, 2, min, max, meaning};
}
constexpr RecordField Word(std::string_view name, std::uint16_t offset, std::string_view meaning) {
  return Word(name, offset, 0, 0xFFFF, meaning);
}
// A word that no form edits.
constexpr RecordField FormlessWord(std::string_view name, std::uint16_t offset,
                                   std::string_view meaning) {
  RecordField f = Word(name, offset, meaning);
  f.in_form = false;
  return f;
}
constexpr RecordField Text(std::string_view name, std::uint16_t offset, std::uint8_t width,
                           std::string_view meaning) {
  return {name, offset, width, 0, 0, meaning, FieldKind::kText};
}
constexpr RecordField Reserved(std::string_view name, std::uint16_t offset, std::uint8_t width,
                               std::string_view meaning) {
  return {name, offset, width, 0, 0, meaning, FieldKind::kBytes, false};
}

// A bit field inside one byte of a record (the hex cell's packed flags). Every value its bits
// hold is in range; the hex form's fields take exactly that range.
struct BitField {
  std::string_view name;  // snake_case, as text formats spell it
  std::uint8_t byte;
  std::uint8_t shift;
  std::uint8_t bits;
  std::string_view meaning = {};
  bool in_form = true;
  constexpr std::uint8_t Mask() const { return static_cast<std::uint8_t>(((1u << bits) - 1u) << shift); }
  constexpr unsigned Max() const { return (1u << bits) - 1u; }
  // The field's value in `byte`, and `byte` with the field set to `value`, its other bits kept.
  constexpr unsigned In(std::uint8_t byte) const { return (byte & Mask()) >> shift; }
  constexpr std::uint8_t With(std::uint8_t byte, unsigned value) const {
    return static_cast<std::uint8_t>((byte & ~Mask()) | ((value << shift) & Mask()));
  }
};

// A record held as its exact bytes; fields are read and written at their offsets, words low
// byte first on any host. Bytes without a meaning are never touched.
template <std::size_t N>
struct ByteRecord {
  static constexpr std::size_t kSize = N;
  std::array<std::uint8_t, N> bytes{};

  unsigned Get(const RecordField& f) const {
    return f.width == 2 ? ReadWord(&bytes[f.offset]) : bytes[f.offset];
  }
  void Set(const RecordField& f, unsigned value) {
    if (f.width == 2) WriteWord(&bytes[f.offset], value);
    else bytes[f.offset] = static_cast<std::uint8_t>(value & 0xFF);
  }
  unsigned Get(const BitField& b) const { return b.In(bytes[b.byte]); }
  void Set(const BitField& b, unsigned value) { bytes[b.byte] = b.With(bytes[b.byte], value); }
  // The first byte of a field, for binding a form field straight to the record.
  std::uint8_t* Ptr(const RecordField& f) { return bytes.data() + f.offset; }
  const std::uint8_t* Ptr(const RecordField& f) const { return bytes.data() + f.offset; }

  friend bool operator==(const ByteRecord&, const ByteRecord&) = default;
};

}  // namespace scn
