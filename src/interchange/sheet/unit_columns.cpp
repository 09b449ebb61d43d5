/*
 * Gives the unit sheet its field columns straight from the record table, so their names, limits
 * and the check of an edited value follow that table.
 */
#include "interchange/sheet/unit_columns.h"

#include "format/record_tables.h"

namespace scn {

std::span<const RecordField> UnitColumnFields() { return unit::kFields; }

std::string UnitColumnName(const RecordField& field) { return std::string(field.name); }

FieldRange UnitFieldRange(const RecordField& field) { return {field.min, field.max}; }

bool UnitValueAllowed(const RecordField& field, unsigned value) { return FieldSpec(field).InFormRange(value); }

}  // namespace scn
