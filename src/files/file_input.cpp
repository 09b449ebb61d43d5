#include "files/file_input.h"

#include <cerrno>
#include <new>

#include "files/file_access.h"
#include "files/file_status.h"
#include "files/file_transfer.h"
#include "files/plain_reason.h"
#include "files/standard_streams.h"

namespace scn {

namespace {

// Why a file of this kind is not read; "" when it is.
std::string Refused(const FileStatus& status, bool standard_input) {
  if (status.kind == FileKind::kDirectory) return "it is a directory";
  if (standard_input || status.kind == FileKind::kRegular || status.kind == FileKind::kFifo) return {};
  return "it is not a regular file";
}

// A FIFO opened without waiting reads its end at once when no program has it open for writing;
// the first read tells that apart from a writer that has not written yet.
template <typename Bytes>
bool HasNoWriter(const FileHandle& file, Bytes& first) {
  first.resize(1 << 16);
  std::size_t n = 0;
  const int e = ReadNow(file, first.data(), first.size(), n);
  first.resize(n);
  return e == 0 && n == 0;
}

// `first`, then everything after it up to the end.
template <typename Bytes>
std::optional<Bytes> ReadRest(const FileHandle& file, std::size_t expected, Bytes first, std::string& why) {
  try {
    if (const int e = ReadToEnd(file, expected, first)) {
      why = PlainReason(e);
      return std::nullopt;
    }
    return first;
  } catch (const std::bad_alloc&) {
    why = PlainReason(ENOMEM);
    return std::nullopt;
  }
}

template <typename Bytes>
std::optional<Bytes> ReadWhole(const std::string& path, std::string& why) {
  const bool standard_input = path == "-";
  FileHandle file;
  FileStatus status;
  int e = standard_input ? StandardInput(file) : OpenFile(path, OpenFor::kReading, file);
  if (e == 0) e = StatusOf(file, status);
  if (e != 0) {
    why = PlainReason(e);
    return std::nullopt;
  }
  if (why = Refused(status, standard_input); !why.empty()) return std::nullopt;
  Bytes first;
  if (!standard_input && status.kind == FileKind::kFifo && HasNoWriter(file, first)) {
    why = "it is a pipe that no program writes to";
    return std::nullopt;
  }
  const bool regular = status.kind == FileKind::kRegular;
  return ReadRest(file, regular ? static_cast<std::size_t>(status.size) : 0, std::move(first), why);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string& why) {
  return ReadWhole<std::vector<std::uint8_t>>(path, why);
}

std::optional<LargeBuffer> ReadLargeFile(const std::string& path, std::string& why) {
  return ReadWhole<LargeBuffer>(path, why);
}

std::optional<std::vector<std::uint8_t>> ReadOpenFile(const FileHandle& file, std::size_t expected, std::string& why) {
  return ReadRest(file, expected, std::vector<std::uint8_t>{}, why);
}

}  // namespace scn
