#include "files/standard_streams.h"

#include "files/file_transfer.h"
#include "files/windows/native_handle.h"
#include "files/windows/system_error.h"

namespace scn {

namespace {

// The process's own handle, borrowed: it stays open. The bytes go as they are: no CR is added.
int WriteToStream(DWORD stream, const std::uint8_t* data, std::size_t size) {
  FileHandle handle = windows::Handle(::GetStdHandle(stream));
  if (!handle.Open()) return EBADF;
  const int e = WriteAll(handle, data, size);
  (void)handle.Release();
  return e;
}

}  // namespace

int WriteStandardOutput(std::span<const std::uint8_t> bytes) {
  return WriteToStream(STD_OUTPUT_HANDLE, bytes.data(), bytes.size());
}

int WriteStandardError(std::string_view text) {
  return WriteToStream(STD_ERROR_HANDLE, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

int StandardInput(FileHandle& file) {
  HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE), own = nullptr;
  if (input == nullptr || input == INVALID_HANDLE_VALUE) return EBADF;
  if (!::DuplicateHandle(::GetCurrentProcess(), input, ::GetCurrentProcess(), &own, 0, FALSE, DUPLICATE_SAME_ACCESS))
    return windows::LastErrno();
  file = windows::Handle(own);
  return 0;
}

}  // namespace scn
