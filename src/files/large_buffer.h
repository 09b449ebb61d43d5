#pragma once
// The platform gives: nothing; the pages are memory_pages.h's.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace scn {

// Room for a whole input of any size, grown as a vector grows. A large one lies on pages of its
// own, aligned to 2 MiB and offered to the kernel as huge pages: a 1.4 MB text then costs one page
// fault instead of 340, and on a busy machine those faults cost more than reading the text.
// Where the kernel gives no huge pages it is ordinary memory.
class LargeBuffer {
 public:
  LargeBuffer() = default;
  ~LargeBuffer();
  LargeBuffer(LargeBuffer&& other) noexcept;
  LargeBuffer& operator=(LargeBuffer&& other) noexcept;
  LargeBuffer(const LargeBuffer&) = delete;
  LargeBuffer& operator=(const LargeBuffer&) = delete;

  std::uint8_t* data() { return data_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  // Bytes added are 0. Throws std::bad_alloc when the memory cannot be had.
  void resize(std::size_t size);

  std::span<const std::uint8_t> Bytes() const { return {data_, size_}; }
  std::string_view Text() const { return {reinterpret_cast<const char*>(data_), size_}; }

 private:
  void Grow(std::size_t at_least);
  void Release();

  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0, capacity_ = 0;
  std::size_t zero_from_ = 0;  // the bytes from here to capacity_ were never written: still 0
};

}  // namespace scn
