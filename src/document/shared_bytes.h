#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace scn {

// Bytes that never change once made, held by whoever needs them (the document, its last save,
// the undo history) without a copy: the bytes past a file's unit records can be most of it.
using SharedBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// The bytes held in as much memory as they fill: a vector grown while it was read lets its
// spare room go.
inline SharedBytes ShareBytes(std::vector<std::uint8_t> bytes) {
  bytes.shrink_to_fit();
  return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

// The bytes held; none for an empty pointer.
inline std::span<const std::uint8_t> BytesOf(const SharedBytes& bytes) {
  return bytes ? std::span<const std::uint8_t>(*bytes) : std::span<const std::uint8_t>();
}

inline bool SameBytes(const SharedBytes& a, const SharedBytes& b) {
  if (a == b) return true;
  const std::span<const std::uint8_t> x = BytesOf(a), y = BytesOf(b);
  return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin());
}

}  // namespace scn
