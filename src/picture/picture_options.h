#pragma once
#include "picture/hex_layout.h"

namespace scn::picture {

struct PictureOptions {
  HexLayout layout = HexLayout::kOddQ;
  double hex_size = 16;  // centre to corner, in pixels
  bool units = false;
  bool marks = true;
};

inline constexpr double kMinHexSize = 4, kMaxHexSize = 64;

}  // namespace scn::picture
