/*
 * Keeps one growing run of bytes on whole pages taken from the system. resize() asks Grow for at
 * least double the old room, so repeated small additions copy little, and Grow moves the old bytes
 * to fresh pages before the old ones are given back. zero_from_ spares resize() from clearing
 * bytes that are still 0.
 */
#include "files/large_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "files/memory_pages.h"

namespace scn {

namespace {

std::size_t RoundUp(std::size_t n, std::size_t unit) { return (n + unit - 1) / unit * unit; }

// Below half a huge page, a huge page would mostly stand empty.
bool Huge(std::size_t bytes) { return HugePageSize() != 0 && bytes >= HugePageSize() / 2; }

std::size_t PageRounded(std::size_t bytes) {
  return RoundUp(std::max<std::size_t>(bytes, 1), Huge(bytes) ? HugePageSize() : PageSize());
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
  // Shrinking leaves old bytes behind. Size 10 cut to 4 and then set to 20 clears bytes 4 to 9
  // here.
  if (size > size_ && size_ < zero_from_) std::memset(data_ + size_, 0, std::min(size, zero_from_) - size_);
  zero_from_ = std::max(zero_from_, size);
  size_ = size;
}

void LargeBuffer::Grow(std::size_t at_least) {
  const std::size_t capacity = PageRounded(at_least);
  // When this throws, no member has changed yet and the old bytes stay.
  std::uint8_t* data = FreshPages(capacity, Huge(capacity));
  if (size_ > 0) std::memcpy(data, data_, size_);
  Release();
  data_ = data;
  capacity_ = capacity;
  zero_from_ = size_;
}

// Leaves size_ and zero_from_ to the callers, as Grow still needs size_ afterwards.
void LargeBuffer::Release() {
  if (data_ != nullptr) ReleasePages(data_, capacity_);
  data_ = nullptr;
  capacity_ = 0;
}

}  // namespace scn
