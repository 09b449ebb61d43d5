#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>

#include "files/large_buffer.h"

namespace scn {
namespace {

bool AllZero(const LargeBuffer& b, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i)
    if (b.data()[i] != 0) return false;
  return true;
}

// A buffer keeps what it holds as it grows past a huge page and moves, and every byte it adds
// is 0, also where it held bytes before a shrink.
TEST(LargeBuffer, KeepsItsBytesAndAddsZeros) {
  for (const std::size_t first : {std::size_t{10}, std::size_t{5000}, std::size_t{3} << 20}) {
    SCOPED_TRACE(first);
    LargeBuffer b;
    b.resize(first);
    ASSERT_TRUE(AllZero(b, 0, first));
    std::iota(b.data(), b.data() + first, std::uint8_t{1});
    b.resize(first / 2);
    b.resize(first);
    EXPECT_TRUE(AllZero(b, first / 2, first));
    b.resize(first * 3 + 1);  // past its capacity: new pages
    EXPECT_GE(b.capacity(), b.size());
    for (std::size_t i = 0; i < first / 2; ++i) ASSERT_EQ(b.data()[i], static_cast<std::uint8_t>(i + 1)) << i;
    EXPECT_TRUE(AllZero(b, first / 2, b.size()));

    LargeBuffer moved = std::move(b);
    EXPECT_EQ(b.size(), 0u);
    EXPECT_EQ(moved.size(), first * 3 + 1);
    EXPECT_EQ(moved.data()[0], 1);
  }
}

}  // namespace
}  // namespace scn
