/*
 * Gives the standard streams as the file layer's handles: output and error just as the system
 * holds them, input as a duplicate with the same access.
 */
#include "files/standard_streams.h"

#include "files/standard_stream_handle.h"
#include "files/windows/native_handle.h"
#include "files/windows/system_error.h"

namespace scn {

FileHandle StandardStreamHandle(StandardStream stream) {
  return windows::Handle(::GetStdHandle(stream == StandardStream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE));
}

int StandardInput(FileHandle& file) {
  HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE), own = nullptr;
  // GetStdHandle gives null when the process has no such stream and INVALID_HANDLE_VALUE when it
  // fails.
  if (input == nullptr || input == INVALID_HANDLE_VALUE) return EBADF;
  if (!::DuplicateHandle(::GetCurrentProcess(), input, ::GetCurrentProcess(), &own, 0, FALSE, DUPLICATE_SAME_ACCESS))
    return windows::LastErrno();
  file = windows::Handle(own);
  return 0;
}

}  // namespace scn
