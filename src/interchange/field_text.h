#pragma once
#include <cstdint>
#include <string>

#include "format/record_tables.h"

namespace scn {

// A field's value as text formats write it: a number in decimal, a name as a JSON string, a
// run of bytes as a JSON string of hex digits.
void AppendFieldValue(const FieldSpec& f, const std::uint8_t* record, std::string& out);
std::string FieldValue(const FieldSpec& f, const std::uint8_t* record);
bool SameValue(const FieldSpec& f, const std::uint8_t* a, const std::uint8_t* b);

}  // namespace scn
