#include "files/standard_streams.h"

#include <unistd.h>

#include "files/posix_file.h"

namespace scn {

int WriteStandardOutput(std::span<const std::uint8_t> bytes) {
  return posix::WriteAll(STDOUT_FILENO, bytes.data(), bytes.size());
}

int WriteStandardError(std::string_view text) {
  return posix::WriteAll(STDERR_FILENO, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace scn
