#pragma once
// The platform gives every call here: fresh pages of memory from the system, and its page sizes.
#include <cstddef>
#include <cstdint>

namespace scn {

std::size_t PageSize();
// The size of a huge page the system may back memory with; 0 where it gives none.
std::size_t HugePageSize();
// `bytes` of fresh memory, all 0: a whole number of pages, or when `huge` of huge pages, then
// aligned to one and offered to the system as huge pages. Throws std::bad_alloc when it cannot be had.
std::uint8_t* FreshPages(std::size_t bytes, bool huge);
void ReleasePages(std::uint8_t* pages, std::size_t bytes);

}  // namespace scn
