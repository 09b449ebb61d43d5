#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace scn::picture {

// How the rows of hexes interlock. The files do not say, so the picture offers all four:
// flat-topped hexes in columns (q) or pointy-topped hexes in rows (r), with the odd or the even
// columns (rows) half a hex further down (right). Odd and even count from 0, as the unit records
// count columns and rows: in odd-q, the editor's columns 2, 4, 6, ... sit lower.
enum class HexLayout { kOddQ, kEvenQ, kOddR, kEvenR };

std::optional<HexLayout> ParseHexLayout(std::string_view name);
std::string_view HexLayoutName(HexLayout layout);

struct Point {
  double x, y;
};

// Where the hexes of a columns x rows map lie, for hexes of `size` (centre to corner) with the
// grid's top-left corner at the origin. Columns and rows are counted from 1 as in the hex editor.
class HexGeometry {
 public:
  HexGeometry(HexLayout layout, double size, int columns, int rows);

  Point Centre(int x, int y) const;
  std::array<Point, 6> Corners(int x, int y) const;
  double Width() const;
  double Height() const;
  double Size() const { return size_; }
  bool FlatTopped() const { return layout_ == HexLayout::kOddQ || layout_ == HexLayout::kEvenQ; }

 private:
  bool Shifted(int index_from_zero) const;

  HexLayout layout_;
  double size_;
  int columns_, rows_;
};

}  // namespace scn::picture
