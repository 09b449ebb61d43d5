#pragma once
#include <array>

#include "format/records.h"

namespace scn {

// The four kinds of data the hex map editor marks on a hex, in its drawing order.
enum class HexMark { kDeployment, kOwnership, kSupply, kVictory };
inline constexpr std::array kHexMarks{HexMark::kDeployment, HexMark::kOwnership, HexMark::kSupply,
                                      HexMark::kVictory};

// Whether the hex carries that kind of data, as the hex map editor decides it.
bool HexHasMark(const HexCell& cell, HexMark mark);

}  // namespace scn
