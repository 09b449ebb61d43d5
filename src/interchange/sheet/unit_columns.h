#pragma once
#include <span>
#include <string>

#include "format/records.h"

namespace scn {

struct FieldRange {
  unsigned min, max;
};

// The unit record's fields as the sheet's columns, in record order, named as in the record table.
std::span<const RecordField> UnitColumnFields();
std::string UnitColumnName(const RecordField& field);

// The values the editor allows in a field: its range (an empty form field means 0, so 0 passes
// too); the hex position's range, which no form edits, is the map.
FieldRange UnitFieldRange(const RecordField& field);
bool UnitValueAllowed(const RecordField& field, unsigned value);

}  // namespace scn
