#include "format/hex_mark_rules.h"

namespace scn {

bool HexHasMark(const HexCell& cell, HexMark mark) {
  switch (mark) {
    case HexMark::kDeployment: return cell.bytes[3] != 0;
    case HexMark::kOwnership: return cell.bytes[0] != 0;
    case HexMark::kSupply: return (cell.bytes[1] & 0x0F) != 0;
    case HexMark::kVictory: return cell.bytes[2] >= 2 && cell.bytes[2] <= 127;
  }
  return false;
}

}  // namespace scn
