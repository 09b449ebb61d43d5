#include "format/hex_mark_rules.h"

#include <algorithm>
#include <span>

namespace scn {

namespace {

using namespace hexcell;

// Every bit of the byte counts, the bits without a known meaning too.
constexpr BitField kOwnership[] = {OwnershipCountry, OwnershipPlayer};
constexpr BitField kDeployment[] = {DeploymentUnknownLowBits, DeploymentPlayer1, DeploymentPlayer2,
                                    DeploymentPlayer3,        DeploymentPlayer4, DeploymentUnknownHighBits};
constexpr BitField kSupply[] = {SupplyPlayer1, SupplyPlayer2, SupplyPlayer3, SupplyPlayer4};
constexpr BitField kVictoryConditions[] = {AxisBrilliant,   AxisVictory,   AxisTactical,
                                           AlliedBrilliant, AlliedVictory, AlliedTactical};

bool AnySet(const HexCell& cell, std::span<const BitField> fields) {
  return std::any_of(fields.begin(), fields.end(), [&](const BitField& f) { return cell.Get(f) != 0; });
}

}  // namespace

bool HexHasMark(const HexCell& cell, HexMark mark) {
  switch (mark) {
    case HexMark::kDeployment: return AnySet(cell, kDeployment);
    case HexMark::kOwnership: return AnySet(cell, kOwnership);
    case HexMark::kSupply: return AnySet(cell, kSupply);
    // With its unknown high bit set, the victory byte marks nothing.
    case HexMark::kVictory: return AnySet(cell, kVictoryConditions) && cell.Get(VictoryUnknownBit7) == 0;
  }
  return false;
}

}  // namespace scn
