#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "format/little_endian.h"
#include "format/records.h"

namespace scn {

// A field of any record as text formats, the checker and the format reference see it: the byte
// fields and the hex cell's bit fields in one shape.
struct FieldSpec {
  std::string_view name;
  std::string_view meaning;
  FieldKind kind;
  std::uint16_t offset;  // a bit field: the byte that holds it
  std::uint8_t width;    // bytes covered
  std::uint8_t shift = 0;
  std::uint8_t bits = 0;  // 0: the field is whole bytes
  unsigned min, max;
  bool in_form;

  constexpr FieldSpec(const RecordField& f)  // NOLINT: every record field has one
      : name(f.name), meaning(f.meaning), kind(f.kind), offset(f.offset), width(f.width),
        min(f.min), max(f.max), in_form(f.in_form) {}
  constexpr FieldSpec(const BitField& b)  // NOLINT: every bit field has one
      : name(b.name), meaning(b.meaning), kind(FieldKind::kNumber), offset(b.byte), width(1),
        shift(b.shift), bits(b.bits), min(0), max(b.Max()), in_form(b.in_form) {}

  // The largest number the field's bytes or bits hold.
  constexpr unsigned WidthMax() const {
    return bits ? (1u << bits) - 1u : width == 1 ? 0xFFu : 0xFFFFu;
  }
  // A number the editor's form accepts: its range, or 0 (an empty field means 0).
  constexpr bool InFormRange(unsigned value) const {
    return value == 0 || (value >= min && value <= max);
  }
  // Only for numbers.
  unsigned Read(const std::uint8_t* record) const {
    if (bits) return (record[offset] >> shift) & WidthMax();
    return width == 2 ? ReadWord(record + offset) : record[offset];
  }
  void Write(std::uint8_t* record, unsigned value) const {
    if (bits) {
      const auto mask = static_cast<std::uint8_t>(WidthMax() << shift);
      record[offset] = static_cast<std::uint8_t>((record[offset] & ~mask) | ((value << shift) & mask));
      return;
    }
    if (width == 2) WriteWord(record + offset, value);
    else record[offset] = static_cast<std::uint8_t>(value & 0xFF);
  }
  // The field holds one value in both records: a number by its value, any other as a whole.
  bool SameIn(const std::uint8_t* a, const std::uint8_t* b) const {
    if (kind == FieldKind::kNumber) return Read(a) == Read(b);
    return std::equal(a + offset, a + offset + width, b + offset);
  }
  // The field's value in `from` written into `to`, the rest of `to` as it was.
  void CopyValue(std::uint8_t* to, const std::uint8_t* from) const {
    if (kind == FieldKind::kNumber) return Write(to, Read(from));
    std::copy(from + offset, from + offset + width, to + offset);
  }
};

namespace tables {
template <typename Field, std::size_t N>
constexpr std::array<FieldSpec, N> Specs(const std::array<Field, N>& fields) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<FieldSpec, N>{FieldSpec(fields[I])...};
  }(std::make_index_sequence<N>{});
}
template <std::size_t N>
constexpr std::array<FieldSpec, N + 1> WithNameEntry(const std::array<FieldSpec, N>& bits) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<FieldSpec, N + 1>{bits[I]..., FieldSpec(hexcell::NameEntry)};
  }(std::make_index_sequence<N>{});
}
inline constexpr auto kHeader = Specs(header::kFields);
inline constexpr auto kPlayer = Specs(player::kFields);
inline constexpr auto kHexCell = WithNameEntry(Specs(hexcell::kBitFields));
inline constexpr auto kGeneralMap = Specs(generalmap::kFields);
inline constexpr auto kUnit = Specs(unit::kFields);
}  // namespace tables

// One record type: its name in text formats, its size and its fields in offset order.
struct RecordTable {
  std::string_view name;
  std::string_view title;
  std::size_t size;
  std::span<const FieldSpec> fields;
};

inline constexpr RecordTable kHeaderTable{"header", "Scenario header", ScenarioHeader::kSize, tables::kHeader};
inline constexpr RecordTable kPlayerTable{"players", "Player record", PlayerRecord::kSize, tables::kPlayer};
inline constexpr RecordTable kHexCellTable{"hexmap", "Hex cell", HexCell::kSize, tables::kHexCell};
inline constexpr RecordTable kGeneralMapTable{"general_map", "General map record", GeneralMapRecord::kSize,
                                              tables::kGeneralMap};
inline constexpr RecordTable kUnitTable{"units", "Unit record", UnitRecord::kSize, tables::kUnit};

}  // namespace scn
