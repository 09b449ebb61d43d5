#pragma once
#include <cstddef>
#include <span>

namespace scn::test {

// A file's unit-count shape: the total the players announce (as the eight words sum without
// wrapping), the whole unit records after the fixed blocks and the bytes after them; then how
// many records the file holds (at most 400) and how many of them the editor's load reads.
struct UnitCountShape {
  const char* what;
  int announced;
  std::size_t records, trailing;
  std::size_t held, read;
};

// Every shape the load tells apart.
inline constexpr UnitCountShape kUnitCountShapes[] = {
    {"none", 0, 0, 0, 0, 0},
    {"one", 1, 1, 0, 1, 1},
    {"400, as announced", 400, 400, 0, 400, 400},
    {"fewer present than announced", 10, 8, 0, 8, 8},
    {"more present than announced", 10, 12, 0, 12, 10},
    {"a partial last record", 10, 10, 17, 10, 10},
    {"none announced, none present, a byte", 3, 0, 1, 0, 0},
    {"a total that wraps below 0", 65533, 5, 0, 5, 0},
    {"too many announced, fewer present", 500, 300, 64, 300, 300},
    {"401 announced and present", 401, 401, 0, 400, 399},
    {"401 present, none announced", 0, 401, 0, 400, 0},
    {"450 present and a partial one", 0, 450, 30, 400, 0},
    {"399 announced, 400 present by a trailing record", 399, 399, 65, 400, 399},
    {"too many announced, 400 present", 402, 400, 0, 400, 399},
};

}  // namespace scn::test
