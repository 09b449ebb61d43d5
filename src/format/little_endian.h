#pragma once
#include <cstdint>

namespace scn {

// A 16-bit word as the files hold it, low byte first, on any host.
constexpr std::uint16_t ReadWord(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}
constexpr void WriteWord(std::uint8_t* bytes, unsigned value) {
  bytes[0] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

}  // namespace scn
