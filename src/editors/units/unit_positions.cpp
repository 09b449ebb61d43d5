/*
 * Finds the screen cell of a unit's hex and recolours it, keeping the terrain character that
 * stands there.
 */
#include "editors/units/unit_positions.h"

#include "editors/units/bulk_rules.h"
#include "format/pc_colors.h"

namespace scn {

namespace {
constexpr int kMapCellOffset = 4;
constexpr std::uint8_t kUnitLook = Attr(kWhite, kBlack);
}  // namespace

void MarkUnitCell(TextScreen& screen, MapCell cell) {
  const char ch = static_cast<char>(screen.ReadCharAt(cell.column, cell.row));
  screen.WriteRawAt(cell.column, cell.row, kUnitLook, std::string_view(&ch, 1));
}

std::optional<MapCell> UnitMapCell(const UnitRecord& unit) {
  if (!UnitOnMap(unit)) return std::nullopt;
  const unsigned x = unit.Get(unit::HexPositionX), y = unit.Get(unit::HexPositionY);
  // Position 10, 7 gives column 14, row 11.
  return MapCell{static_cast<int>(x) + kMapCellOffset, static_cast<int>(y) + kMapCellOffset};
}

void MarkUnitHexes(const ScenarioDocument& doc, TextScreen& screen) {
  // Two units on one hex mark it twice with the same result, since the character is read back each
  // time.
  for (int n = 1; n <= doc.UnitsInUse(); ++n)
    if (const auto cell = UnitMapCell(doc.Unit(n))) MarkUnitCell(screen, *cell);
}

}  // namespace scn
