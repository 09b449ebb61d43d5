#include "screen/window.h"

#include <gtest/gtest.h>

namespace scn {
namespace {

constexpr std::uint8_t kWindow = Attr(15, 1), kShadow = 0x00, kBackground = Attr(7, 0);

// The window (10, 10)-(20, 15) with each shadow direction: a cell the shadow shows in, and the
// cells beside the window on the other sides, which stay as they were.
TEST(ShadowedWindow, TheShadowFallsOnTheSideOfItsDirection) {
  struct Case {
    int direction;
    int shadow_column, shadow_row;
    int corner_column, corner_row;  // the shadow's far corner
    int clear_column, clear_row;
  };
  const Case cases[] = {
      {1, 21, 12, 22, 9, 9, 16},
      {2, 21, 12, 22, 16, 9, 9},
      {3, 9, 12, 8, 16, 21, 9},
      {4, 9, 12, 8, 9, 21, 16},
  };
  for (const Case& c : cases) {
    TextScreen s;
    ShadowedWindow(s, 10, 10, 20, 15, 15, 1, 2, c.direction);
    EXPECT_EQ(s.ReadAttrAt(c.shadow_column, c.shadow_row), kShadow) << c.direction;
    EXPECT_EQ(s.ReadAttrAt(c.corner_column, c.corner_row), kShadow) << c.direction;
    EXPECT_EQ(s.ReadAttrAt(c.clear_column, c.clear_row), kBackground) << c.direction;
    EXPECT_EQ(s.ReadAttrAt(15, 12), kWindow) << c.direction;
    EXPECT_EQ(s.ReadCharAt(10, 10), 201) << c.direction;
  }
  TextScreen none;
  ShadowedWindow(none, 10, 10, 20, 15, 15, 1, 2, 0);
  EXPECT_EQ(none.ReadAttrAt(21, 12), kBackground) << "direction 0 draws no shadow";
}

TEST(ShadowedWindow, AFullScreenWindowShowsNoShadow) {
  for (int rows : {25, 50}) {
    TextScreen s;
    if (rows == 50) s.SetLines50();
    ShadowedWindow(s, 1, 1, 80, rows, 15, 1);
    for (int row = 1; row <= rows; ++row)
      for (int column = 1; column <= 80; ++column)
        ASSERT_EQ(s.ReadAttrAt(column, row), kWindow) << column << "," << row;
    EXPECT_EQ(s.ReadCharAt(80, rows), 188);
  }
}

}  // namespace
}  // namespace scn
