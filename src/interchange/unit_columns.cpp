#include "interchange/unit_columns.h"

#include <cctype>

namespace scn {

namespace {

struct RangeEntry {
  const RecordField* field;
  FieldRange range;
};

// The unit form's ranges where they are narrower than the field's bytes.
constexpr RangeEntry kNarrowRanges[] = {
    {&unit::LeaderIndex, {0, 65}},      {&unit::TotalStrength, {1, 15}}, {&unit::CurrentStrength, {1, 15}},
    {&unit::Player, {0, 6}},            {&unit::Country, {0, 31}},       {&unit::UnitDeployed, {0, 2}},
    {&unit::UnitDirection, {0, 15}},    {&unit::HexPositionX, {0, 44}},  {&unit::HexPositionY, {0, 39}},
};

}  // namespace

std::span<const RecordField> UnitColumnFields() { return unit::kFields; }

std::string UnitColumnName(const RecordField& field) {
  std::string name;
  for (const char c : field.name) {
    if (std::isupper(static_cast<unsigned char>(c)) && !name.empty()) name += '_';
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

FieldRange UnitFieldRange(const RecordField& field) {
  for (const RangeEntry& entry : kNarrowRanges)
    if (entry.field->offset == field.offset) return entry.range;
  return {0, field.width == 2 ? 65535u : 255u};
}

}  // namespace scn
