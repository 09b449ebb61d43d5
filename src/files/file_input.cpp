#include "files/file_input.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/posix_file.h"

namespace scn {

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string& why) {
  const bool standard_input = path == "-";
  posix::FileHandle file(standard_input ? ::dup(STDIN_FILENO)
                                        : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!file.Open()) {
    why = posix::PlainReason(errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(file.Get(), &st) != 0) {
    why = posix::PlainReason(errno);
    return std::nullopt;
  }
  if (S_ISDIR(st.st_mode) || (!standard_input && !S_ISREG(st.st_mode))) {
    why = S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file";
    return std::nullopt;
  }
  if (!standard_input) ::fcntl(file.Get(), F_SETFL, 0);  // regular files never block; reads then need no retry
  // A regular file is read in one piece of its size (one byte more shows that it grew); a pipe
  // in pieces until it ends.
  const std::size_t piece = S_ISREG(st.st_mode)
                                ? std::min<std::size_t>(static_cast<std::size_t>(st.st_size), kLargestInput) + 1
                                : std::size_t{1} << 16;
  std::vector<std::uint8_t> bytes, more;
  do {
    if (const int e = posix::ReadUpTo(file.Get(), piece, more)) {
      why = posix::PlainReason(e);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), more.begin(), more.end());
  } while (more.size() == piece && bytes.size() <= kLargestInput);
  if (bytes.size() > kLargestInput) {
    why = "it is larger than " + std::to_string(kLargestInput >> 20) + " MiB";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace scn
