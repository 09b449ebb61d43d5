#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "format/record_tables.h"

namespace scn {

// A field's value as text formats write it: a number in decimal, a name as a JSON string, a
// run of bytes as a JSON string of hex digits.
void AppendFieldValue(const FieldSpec& f, const std::uint8_t* record, std::string& out);
std::string FieldValue(const FieldSpec& f, const std::uint8_t* record);
bool SameValue(const FieldSpec& f, const std::uint8_t* a, const std::uint8_t* b);

// Bytes after the unit records up to this many are shown whole, as hex; more by their number.
inline constexpr std::size_t kTrailingShownWhole = 16;
// "1 byte", "12 bytes".
std::string ByteCountText(std::size_t n);
// Bytes after the unit records as a message shows them: "\"0a0b\"" or "40 bytes".
std::string TrailingText(std::span<const std::uint8_t> bytes);

}  // namespace scn
