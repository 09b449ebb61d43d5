#include "files/standard_streams.h"

#include <cerrno>

#include "files/file_transfer.h"
#include "files/standard_stream_handle.h"

namespace scn {

namespace {

// The bytes go as they are: no line end is changed on any platform.
int WriteToStream(StandardStream which, const std::uint8_t* data, std::size_t size) {
  FileHandle stream = StandardStreamHandle(which);
  if (!stream.Open()) return EBADF;
  const int e = WriteAll(stream, data, size);
  (void)stream.Release();
  return e;
}

}  // namespace

int WriteStandardOutput(std::span<const std::uint8_t> bytes) {
  return WriteToStream(StandardStream::kOutput, bytes.data(), bytes.size());
}

int WriteStandardError(std::string_view text) {
  return WriteToStream(StandardStream::kError, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace scn
