#include "picture/hex_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace scn::picture {
namespace {

constexpr double kSize = 10, kSqrt3 = 1.7320508075688772;

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct LayoutCase {
  const char* name;
  HexLayout layout;
  // (x, y) and a hex that must be its neighbour: the other column (row) of the pair, shifted.
  int x, y, nx, ny;
  double dx, dy;  // where the neighbour lies, in hex sizes
};

// Odd and even count from 0, as the unit records count: column 1 of the editor is column 0.
const LayoutCase kCases[] = {
    {"odd-q: the editor's column 2 sits lower", HexLayout::kOddQ, 1, 1, 2, 1, 1.5, kSqrt3 / 2},
    {"odd-q: column 3 back up", HexLayout::kOddQ, 2, 1, 3, 1, 1.5, -kSqrt3 / 2},
    {"even-q: column 1 sits lower", HexLayout::kEvenQ, 1, 1, 2, 1, 1.5, -kSqrt3 / 2},
    {"odd-r: the editor's row 2 sits right", HexLayout::kOddR, 1, 1, 1, 2, kSqrt3 / 2, 1.5},
    {"even-r: row 1 sits right", HexLayout::kEvenR, 2, 2, 1, 1, -kSqrt3 / 2, -1.5},
};

TEST(HexLayoutTest, NeighboursInterlockAsTheLayoutSays) {
  for (const LayoutCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const HexGeometry g(c.layout, kSize, 45, 40);
    const Point a = g.Centre(c.x, c.y), b = g.Centre(c.nx, c.ny);
    EXPECT_NEAR(b.x - a.x, c.dx * kSize, 1e-9);
    EXPECT_NEAR(b.y - a.y, c.dy * kSize, 1e-9);
  }
}

// Hexes of one grid never overlap and the grid's box holds every corner.
TEST(HexLayoutTest, EveryLayoutTilesTheBoxWithoutOverlap) {
  for (const HexLayout layout : {HexLayout::kOddQ, HexLayout::kEvenQ, HexLayout::kOddR, HexLayout::kEvenR}) {
    SCOPED_TRACE(std::string(HexLayoutName(layout)));
    const HexGeometry g(layout, kSize, 45, 40);
    double right = 0, bottom = 0;
    for (int y = 1; y <= 40; ++y)
      for (int x = 1; x <= 45; ++x) {
        for (const Point p : g.Corners(x, y)) {
          EXPECT_GE(p.x, -1e-9);
          EXPECT_GE(p.y, -1e-9);
          right = std::max(right, p.x), bottom = std::max(bottom, p.y);
        }
        for (const auto& [ox, oy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {-1, 1}}) {
          if (x + ox >= 1 && x + ox <= 45 && y + oy <= 40) {
            EXPECT_GE(Distance(g.Centre(x, y), g.Centre(x + ox, y + oy)), kSqrt3 * kSize - 1e-9);
          }
        }
      }
    EXPECT_NEAR(right, g.Width(), 1e-9);
    EXPECT_NEAR(bottom, g.Height(), 1e-9);
  }
}

TEST(HexLayoutTest, NamesReadBack) {
  for (const char* name : {"odd-q", "even-q", "odd-r", "even-r"})
    EXPECT_EQ(HexLayoutName(*ParseHexLayout(name)), name);
  EXPECT_FALSE(ParseHexLayout("odd"));
  EXPECT_FALSE(ParseHexLayout("ODD-Q"));
}

}  // namespace
}  // namespace scn::picture
