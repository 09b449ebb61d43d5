#pragma once
#include <span>
#include <string>

#include "scenario/records.h"

namespace scn {

struct FieldRange {
  unsigned min, max;
};

// The unit record's fields as the sheet's columns, in record order.
std::span<const RecordField> UnitColumnFields();
// A field's column name (snake_case).
std::string UnitColumnName(const RecordField& field);
// The values the editor allows for a field: its form's range, the map for the hex position.
FieldRange UnitFieldRange(const RecordField& field);

}  // namespace scn
