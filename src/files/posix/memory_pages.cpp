#include "files/memory_pages.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

#include "system_features.h"

namespace scn {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t n, std::size_t unit) { return (n + unit - 1) / unit * unit; }

std::uint8_t* Map(std::size_t bytes) {
  void* mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  return static_cast<std::uint8_t*>(mapped);
}

}  // namespace

std::size_t PageSize() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

std::size_t HugePageSize() { return SCN_HAVE_MADV_HUGEPAGE ? kHugePage : 0; }

std::uint8_t* FreshPages(std::size_t bytes, bool huge) {
  if (!huge || HugePageSize() == 0) return Map(bytes);
  // A huge page's worth more, to slide the start to a huge page's, and the ends given back.
  std::uint8_t* start = Map(bytes + kHugePage);
  const auto address = reinterpret_cast<std::uintptr_t>(start);
  auto* aligned = reinterpret_cast<std::uint8_t*>(RoundUp(address, kHugePage));
  const std::size_t head = static_cast<std::size_t>(aligned - start), tail = kHugePage - head;
  if (head > 0) ::munmap(start, head);
  if (tail > 0) ::munmap(aligned + bytes, tail);
#if SCN_HAVE_MADV_HUGEPAGE
  ::madvise(aligned, bytes, MADV_HUGEPAGE);  // only advice: without it the pages are small
#endif
  return aligned;
}

void ReleasePages(std::uint8_t* pages, std::size_t bytes) { ::munmap(pages, bytes); }

}  // namespace scn
