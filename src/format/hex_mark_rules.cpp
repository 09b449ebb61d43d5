#include "format/hex_mark_rules.h"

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

// The bits the fields hold in their byte, all of them one byte's.
struct ByteBits {
  std::uint8_t byte = 0;
  std::uint8_t mask = 0;
};
constexpr ByteBits BitsOf(std::span<const BitField> fields) {
  ByteBits bits{fields.front().byte};
  for (const BitField& f : fields) bits.mask = static_cast<std::uint8_t>(bits.mask | f.Mask());
  return bits;
}
constexpr bool InOneByte(std::span<const BitField> fields) {
  for (const BitField& f : fields)
    if (f.byte != fields.front().byte) return false;
  return true;
}
static_assert(InOneByte(kOwnership) && InOneByte(kDeployment) && InOneByte(kSupply) &&
              InOneByte(kVictoryConditions));
constexpr ByteBits kOwnershipBits = BitsOf(kOwnership), kDeploymentBits = BitsOf(kDeployment),
                   kSupplyBits = BitsOf(kSupply), kVictoryBits = BitsOf(kVictoryConditions);

bool AnySet(const HexCell& cell, ByteBits bits) { return (cell.bytes[bits.byte] & bits.mask) != 0; }

}  // namespace

bool HexHasMark(const HexCell& cell, HexMark mark) {
  switch (mark) {
    case HexMark::kDeployment: return AnySet(cell, kDeploymentBits);
    case HexMark::kOwnership: return AnySet(cell, kOwnershipBits);
    case HexMark::kSupply: return AnySet(cell, kSupplyBits);
    // With its unknown high bit set, the victory byte marks nothing.
    case HexMark::kVictory:
      return AnySet(cell, kVictoryBits) && cell.Get(VictoryUnknownBit7) == 0;
  }
  return false;
}

}  // namespace scn
