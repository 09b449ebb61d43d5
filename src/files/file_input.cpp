#include "files/file_input.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "files/posix_file.h"

namespace scn {

namespace {

// Why a file of this kind is not read; "" when it is.
std::string Refused(const struct stat& st, bool standard_input) {
  if (S_ISDIR(st.st_mode)) return "it is a directory";
  if (standard_input || S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode)) return {};
  return "it is not a regular file";
}

// A FIFO opened without waiting reads its end at once when no program has it open for writing;
// the first read tells that apart from a writer that has not written yet.
template <typename Bytes>
bool HasNoWriter(int fd, Bytes& first) {
  first.resize(1 << 16);
  ssize_t n;
  do n = ::read(fd, first.data(), first.size());
  while (n < 0 && errno == EINTR);
  first.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return n == 0;
}

// `first`, then everything after it up to the end.
template <typename Bytes>
std::optional<Bytes> ReadRest(int fd, std::size_t expected, Bytes first, std::string& why) {
  try {
    if (const int e = posix::ReadToEnd(fd, expected, first)) {
      why = posix::PlainReason(e);
      return std::nullopt;
    }
    return first;
  } catch (const std::bad_alloc&) {
    why = posix::PlainReason(ENOMEM);
    return std::nullopt;
  }
}

template <typename Bytes>
std::optional<Bytes> ReadWhole(const std::string& path, std::string& why) {
  const bool standard_input = path == "-";
  posix::FileHandle file(standard_input ? ::dup(STDIN_FILENO)
                                        : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat st {};
  if (!file.Open() || ::fstat(file.Get(), &st) != 0) {
    why = posix::PlainReason(errno);
    return std::nullopt;
  }
  if (why = Refused(st, standard_input); !why.empty()) return std::nullopt;
  Bytes first;
  if (!standard_input && S_ISFIFO(st.st_mode) && HasNoWriter(file.Get(), first)) {
    why = "it is a pipe that no program writes to";
    return std::nullopt;
  }
  return ReadRest(file.Get(), S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0, std::move(first), why);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string& why) {
  return ReadWhole<std::vector<std::uint8_t>>(path, why);
}

std::optional<LargeBuffer> ReadLargeFile(const std::string& path, std::string& why) {
  return ReadWhole<LargeBuffer>(path, why);
}

std::optional<std::vector<std::uint8_t>> ReadOpenFile(int fd, std::size_t expected, std::string& why) {
  return ReadRest(fd, expected, std::vector<std::uint8_t>{}, why);
}

}  // namespace scn
