#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace scn {

// One field of a record's byte image: a byte, a little-endian word, or a run of bytes.
struct RecordField {
  std::string_view name;
  std::uint16_t offset;
  std::uint8_t width;  // 1 byte, 2 (little-endian word), or the length of a byte run
};

// A bit field inside one byte of a record (the hex cell's packed flags).
struct BitField {
  std::string_view name;
  std::uint8_t byte;
  std::uint8_t shift;
  std::uint8_t bits;
  constexpr std::uint8_t Mask() const { return static_cast<std::uint8_t>(((1u << bits) - 1u) << shift); }
};

// A record held as its exact bytes; fields are read and written at their offsets, words low
// byte first on any host. Bytes without a meaning are never touched.
template <std::size_t N>
struct ByteRecord {
  static constexpr std::size_t kSize = N;
  std::array<std::uint8_t, N> bytes{};

  unsigned Get(const RecordField& f) const {
    return f.width == 2 ? static_cast<unsigned>(bytes[f.offset] | (bytes[f.offset + 1u] << 8))
                        : bytes[f.offset];
  }
  void Set(const RecordField& f, unsigned value) {
    bytes[f.offset] = static_cast<std::uint8_t>(value & 0xFF);
    if (f.width == 2) bytes[f.offset + 1u] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  }
  unsigned Get(const BitField& b) const { return (bytes[b.byte] & b.Mask()) >> b.shift; }
  void Set(const BitField& b, unsigned value) {
    bytes[b.byte] = static_cast<std::uint8_t>((bytes[b.byte] & ~b.Mask()) |
                                              ((value << b.shift) & b.Mask()));
  }
  // The first byte of a field, for binding a form field straight to the record.
  std::uint8_t* Ptr(const RecordField& f) { return bytes.data() + f.offset; }
  const std::uint8_t* Ptr(const RecordField& f) const { return bytes.data() + f.offset; }

  friend bool operator==(const ByteRecord&, const ByteRecord&) = default;
};

}  // namespace scn
