/*
 * Describes the unit record's fields as columns and judges values for them, the hex position by
 * the size of the map and other fields by the record table.
 */
#include "interchange/unit_columns.h"

#include "format/record_tables.h"
#include "format/scenario_file.h"

namespace scn {

namespace {
bool IsHexPosition(const RecordField& field) {
  return field.offset == unit::HexPositionX.offset || field.offset == unit::HexPositionY.offset;
}
}  // namespace

std::span<const RecordField> UnitColumnFields() { return unit::kFields; }

std::string UnitColumnName(const RecordField& field) { return std::string(field.name); }

FieldRange UnitFieldRange(const RecordField& field) {
  // Positions count from 0, so the last valid column is one less than the number of columns.
  if (field.offset == unit::HexPositionX.offset) return {0, kMapColumns - 1};
  if (field.offset == unit::HexPositionY.offset) return {0, kMapRows - 1};
  return {field.min, field.max};
}

bool UnitValueAllowed(const RecordField& field, unsigned value) {
  const FieldRange range = UnitFieldRange(field);
  // The map alone decides here; the table's form range is not asked.
  if (IsHexPosition(field)) return value >= range.min && value <= range.max;
  return FieldSpec(field).InFormRange(value);
}

}  // namespace scn
