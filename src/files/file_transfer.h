#pragma once
// The platform gives: nothing; the loops over file_access.h's single steps.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/file_handle.h"
#include "files/large_buffer.h"

namespace scn {

// Each returns 0 or the errno of the failure.
int ReadUpTo(const FileHandle& file, std::size_t limit, std::vector<std::uint8_t>& out);
// Appends everything up to the end of the file to `out`, `expected` bytes being room enough for
// a file that does not grow; a file that has nothing yet is waited on.
int ReadToEnd(const FileHandle& file, std::size_t expected, std::vector<std::uint8_t>& out);
int ReadToEnd(const FileHandle& file, std::size_t expected, LargeBuffer& out);
int WriteAll(const FileHandle& file, const std::uint8_t* data, std::size_t size);
// Writes at `offset` without moving the file position.
int WriteAllAt(const FileHandle& file, const std::uint8_t* data, std::size_t size, std::uint64_t offset);

}  // namespace scn
