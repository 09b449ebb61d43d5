/*
 * Computes where the hexes lie in the four layouts, and turns layouts into names and back. Centre
 * is the base on which Corners builds, while Width and Height give the extent of the whole grid,
 * with the half hex by which shifted columns or rows stick out. Results count from the grid's own
 * corner, so a caller adds the map's place in the picture.
 */
#include "picture/hex_layout.h"

#include <cmath>
#include <numbers>

namespace scn::picture {

namespace {
struct LayoutName {
  HexLayout layout;
  std::string_view name;
};
constexpr LayoutName kLayoutNames[] = {{HexLayout::kOddQ, "odd-q"},
                                       {HexLayout::kEvenQ, "even-q"},
                                       {HexLayout::kOddR, "odd-r"},
                                       {HexLayout::kEvenR, "even-r"}};
constexpr double kSqrt3 = std::numbers::sqrt3;
}  // namespace

// The match is exact, so "Odd-Q" gives nothing.
std::optional<HexLayout> ParseHexLayout(std::string_view name) {
  for (const LayoutName& entry : kLayoutNames)
    if (entry.name == name) return entry.layout;
  return std::nullopt;
}

std::string_view HexLayoutName(HexLayout layout) {
  for (const LayoutName& entry : kLayoutNames)
    if (entry.layout == layout) return entry.name;
  return {};
}

HexGeometry::HexGeometry(HexLayout layout, double size, int columns, int rows)
    : layout_(layout), size_(size), columns_(columns), rows_(rows) {}

// The index counts from 0: index 0 stays put in the odd layouts and is shifted in the even ones.
bool HexGeometry::Shifted(int index_from_zero) const {
  const bool odd = index_from_zero % 2 == 1;
  return (layout_ == HexLayout::kOddQ || layout_ == HexLayout::kOddR) ? odd : !odd;
}

Point HexGeometry::Centre(int x, int y) const {
  const int col = x - 1, row = y - 1;
  if (FlatTopped()) {
    // The distance between opposite sides. With size 10 in odd-q, hex (2, 1) has col 1 and is
    // shifted: x is 10 + 15 = 25, y is 8.66 + 8.66 = 17.32.
    const double h = kSqrt3 * size_;
    return {size_ + 1.5 * size_ * col, h / 2 + h * row + (Shifted(col) ? h / 2 : 0.0)};
  }
  const double w = kSqrt3 * size_;
  return {w / 2 + w * col + (Shifted(row) ? w / 2 : 0.0), size_ + 1.5 * size_ * row};
}

std::array<Point, 6> HexGeometry::Corners(int x, int y) const {
  const Point c = Centre(x, y);
  // A flat-topped hex has a corner due right of its centre, a pointy-topped one 30 degrees further
  // round.
  const double first = FlatTopped() ? 0.0 : 30.0;
  std::array<Point, 6> corners{};
  for (int i = 0; i < 6; ++i) {
    const double angle = (first + 60.0 * i) * std::numbers::pi / 180.0;
    corners[static_cast<std::size_t>(i)] = {c.x + size_ * std::cos(angle), c.y + size_ * std::sin(angle)};
  }
  return corners;
}

double HexGeometry::Width() const {
  if (FlatTopped()) return 1.5 * size_ * (columns_ - 1) + 2 * size_;
  // The half hex counts once there is a second row to interlock: size 10 with 3 columns and 2 rows
  // gives 17.32 * 3.5 = 60.62.
  return kSqrt3 * size_ * (columns_ + (rows_ > 1 ? 0.5 : 0.0));
}

double HexGeometry::Height() const {
  if (FlatTopped()) return kSqrt3 * size_ * (rows_ + (columns_ > 1 ? 0.5 : 0.0));
  return 1.5 * size_ * (rows_ - 1) + 2 * size_;
}

}  // namespace scn::picture
