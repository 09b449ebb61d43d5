#include "files/memory_pages.h"

#include <new>
#include <windows.h>

namespace scn {

std::size_t PageSize() {
  SYSTEM_INFO info{};
  ::GetSystemInfo(&info);
  return info.dwPageSize;
}

// Large pages need a privilege that a user's program seldom has.
std::size_t HugePageSize() { return 0; }

std::uint8_t* FreshPages(std::size_t bytes, bool) {
  void* pages = ::VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (pages == nullptr) throw std::bad_alloc();
  return static_cast<std::uint8_t*>(pages);
}

void ReleasePages(std::uint8_t* pages, std::size_t) { ::VirtualFree(pages, 0, MEM_RELEASE); }

}  // namespace scn
