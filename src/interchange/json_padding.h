#pragma once
#include <cstddef>
#include <string_view>

namespace scn {

// Bytes 0 that follow a JSON text in memory: its end for the reader, and room for its 16-byte reads.
inline constexpr std::size_t kJsonPadding = 32;

// A text with kJsonPadding bytes 0 after its last, which the reader reads where it lies.
struct PaddedJsonText {
  std::string_view text;
};

}  // namespace scn
