#pragma once
#include <array>

#include "format/hex_mark_rules.h"
#include "format/pc_colors.h"

namespace scn {

// How the hex map editor shows a mark: the hex's character in these PC colours.
struct HexMarkLook {
  HexMark kind;
  int foreground, background;

  // The colour that tells this mark from the others: its background where it has one, else its
  // foreground on black.
  constexpr int Colour() const { return background != kBlack ? background : foreground; }
};

// In drawing order: a later mark paints over an earlier one.
inline constexpr std::array<HexMarkLook, 4> kHexMarkLooks{{
    {HexMark::kDeployment, kWhite, kLightGrey},
    {HexMark::kOwnership, kWhite, kBlack},
    {HexMark::kSupply, kRed, kBlack},
    {HexMark::kVictory, kYellow, kBlack},
}};

constexpr const HexMarkLook& HexMarkLookOf(HexMark kind) {
  for (const HexMarkLook& look : kHexMarkLooks)
    if (look.kind == kind) return look;
  return kHexMarkLooks.front();
}

}  // namespace scn
