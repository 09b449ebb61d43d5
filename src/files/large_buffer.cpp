/*
 * Keeps a byte buffer on anonymous mappings and grows it by moving to a larger one. When resize
 * needs more room, Grow rounds the size up, maps fresh pages, copies the used bytes and releases
 * the old mapping. Fresh pages are already 0, so zero_from_ marks how far bytes may have been
 * written, and resize clears only below it.
 */
#include "files/large_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace scn {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
#if defined(MADV_HUGEPAGE) && !defined(__EMSCRIPTEN__)
constexpr std::size_t kHugeFrom = kHugePage / 2;  // below this a huge page would mostly stand empty
#else
constexpr std::size_t kHugeFrom = SIZE_MAX;  // no huge pages to be had: no aligning either
#endif

std::size_t RoundUp(std::size_t n, std::size_t unit) { return (n + unit - 1) / unit * unit; }

// Fresh pages of `bytes` (a whole number of pages, of huge pages from kHugeFrom), all 0.
std::uint8_t* MapPages(std::size_t bytes) {
  const bool huge = bytes >= kHugeFrom;
  const std::size_t extra = huge ? kHugePage : 0;  // room to slide the start to a huge page's
  void* mapped = ::mmap(nullptr, bytes + extra, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* start = static_cast<std::uint8_t*>(mapped);
  if (!huge) return start;
  const auto address = reinterpret_cast<std::uintptr_t>(start);
  auto* aligned = reinterpret_cast<std::uint8_t*>(RoundUp(address, kHugePage));
  // With bytes and extra 2 MiB each and start at 5 MiB, aligned is 6 MiB, and head and tail are 1
  // MiB each. Both are unmapped, so exactly `bytes` remain for Release to unmap.
  const std::size_t head = static_cast<std::size_t>(aligned - start), tail = extra - head;
  if (head > 0) ::munmap(start, head);
  if (tail > 0) ::munmap(aligned + bytes, tail);
#if defined(MADV_HUGEPAGE)
  ::madvise(aligned, bytes, MADV_HUGEPAGE);  // only advice: without it the pages are small
#endif
  return aligned;
}

std::size_t PageRounded(std::size_t bytes) {
  const std::size_t unit = bytes >= kHugeFrom ? kHugePage : static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  return RoundUp(std::max<std::size_t>(bytes, 1), unit);
}

}  // namespace

LargeBuffer::~LargeBuffer() { Release(); }

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      zero_from_(std::exchange(other.zero_from_, 0)) {}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    zero_from_ = std::exchange(other.zero_from_, 0);
  }
  return *this;
}

void LargeBuffer::resize(std::size_t size) {
  if (size > capacity_) Grow(std::max(size, capacity_ * 2));
  // Shrinking leaves old bytes behind. After going from 500 to 100, a resize to 800 within
  // capacity clears 100 to 499 only; the bytes from 500 on are still 0.
  if (size > size_ && size_ < zero_from_) std::memset(data_ + size_, 0, std::min(size, zero_from_) - size_);
  zero_from_ = std::max(zero_from_, size);
  size_ = size;
}

void LargeBuffer::Grow(std::size_t at_least) {
  const std::size_t capacity = PageRounded(at_least);
  // This may throw, so it comes before Release: on failure the buffer keeps its old content.
  std::uint8_t* data = MapPages(capacity);
  if (size_ > 0) std::memcpy(data, data_, size_);
  Release();
  data_ = data;
  capacity_ = capacity;
  zero_from_ = size_;
}

// Leaves size_ and zero_from_ alone: Grow still needs size_ afterwards, and the move assignment
// sets both itself.
void LargeBuffer::Release() {
  if (data_ != nullptr) ::munmap(data_, capacity_);
  data_ = nullptr;
  capacity_ = 0;
}

}  // namespace scn
