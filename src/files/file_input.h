#pragma once
// The platform gives: nothing; the reads over file_access.h and standard_streams.h.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/file_handle.h"
#include "files/large_buffer.h"

namespace scn {

// The whole content of a regular file, a pipe or a FIFO ("-": standard input, whatever it is),
// however large: a file is read in one piece of its size, a pipe to its end. A FIFO that no
// program writes to is refused at once rather than waited on. Nothing, and why not in plain
// words ("it is a directory", "it does not exist"), when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string& why);
// The same into a LargeBuffer, for an input that may well be megabytes.
std::optional<LargeBuffer> ReadLargeFile(const std::string& path, std::string& why);
// The rest of a file already open, `expected` bytes long unless it grows.
std::optional<std::vector<std::uint8_t>> ReadOpenFile(const FileHandle& file, std::size_t expected, std::string& why);

}  // namespace scn
