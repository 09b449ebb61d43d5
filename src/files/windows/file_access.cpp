#include "files/file_access.h"

#include <algorithm>
#include <cerrno>

#include "files/windows/native_handle.h"
#include "files/windows/system_error.h"
#include "files/windows/wide_text.h"

namespace scn {

namespace {

// Every other program may read, write, rename or remove a file this one has open, as on POSIX:
// the lock (file_lock.h), not the share mode, keeps writers apart, and a save's replacement of
// the file (new_file_place.h) must be able to take its name while it is open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

struct Opening {
  DWORD access;
  DWORD flags;
};
constexpr Opening kOpenings[] = {
    {GENERIC_READ, FILE_FLAG_BACKUP_SEMANTICS},  // kReading: a folder opens too, to be told one
    {GENERIC_READ | GENERIC_WRITE, 0},           // kChanging
    {GENERIC_WRITE, 0},                          // kStreamWriting
};

// The most one ReadFile or WriteFile moves.
constexpr std::size_t kLargestPiece = std::size_t{1} << 30;

DWORD PieceOf(std::size_t size) { return static_cast<DWORD>(std::min(size, kLargestPiece)); }

OVERLAPPED At(std::uint64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return at;
}

// A read or write at an offset moves the position of a handle that is not overlapped: the
// position is put back, as pread and pwrite leave it.
template <typename Call>
int KeepingPosition(HANDLE handle, Call call) {
  LARGE_INTEGER position{}, here{};
  const bool known = ::SetFilePointerEx(handle, here, &position, FILE_CURRENT);
  const int e = call();
  if (known) ::SetFilePointerEx(handle, position, nullptr, FILE_BEGIN);
  return e;
}

// A pipe whose writer has closed it reads as its end.
int ReadEnd(DWORD error) {
  return error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF ? 0 : windows::ErrnoOf(error);
}

// Windows refuses to open a read-only file for writing, but wine run by root opens it: the
// attribute is looked at here too, so that such a file is refused wherever the program runs.
bool ReadOnly(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  return ::GetFileInformationByHandle(handle, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY);
}

}  // namespace

int OpenFile(const std::string& path, OpenFor how, FileHandle& file) {
  const std::optional<std::wstring> name = windows::WideFromUtf8(path);
  if (!name) return EILSEQ;
  const Opening& opening = kOpenings[static_cast<int>(how)];
  HANDLE handle = ::CreateFileW(name->c_str(), opening.access, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | opening.flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return windows::LastErrno();
  file = windows::Handle(handle);
  return how == OpenFor::kChanging && ReadOnly(handle) ? (file.Close(), EACCES) : 0;
}

// A Windows pipe has no reads that return at once: a read waits for the writer.
int ReadNow(const FileHandle& file, std::uint8_t* data, std::size_t size, std::size_t& got) {
  DWORD n = 0;
  got = 0;
  if (!::ReadFile(windows::Native(file), data, PieceOf(size), &n, nullptr)) return ReadEnd(::GetLastError());
  got = n;
  return 0;
}

int WaitReadable(const FileHandle&) { return 0; }

int ReadAt(const FileHandle& file, std::uint64_t offset, std::uint8_t* data, std::size_t size, std::size_t& got) {
  got = 0;
  return KeepingPosition(windows::Native(file), [&] {
    while (got < size) {
      OVERLAPPED at = At(offset + got);
      DWORD n = 0;
      if (!::ReadFile(windows::Native(file), data + got, PieceOf(size - got), &n, &at))
        return ReadEnd(::GetLastError());
      if (n == 0) break;
      got += n;
    }
    return 0;
  });
}

int WriteNow(const FileHandle& file, const std::uint8_t* data, std::size_t size, std::size_t& written) {
  DWORD n = 0;
  written = 0;
  if (!::WriteFile(windows::Native(file), data, PieceOf(size), &n, nullptr)) return windows::LastErrno();
  written = n;
  return 0;
}

int WriteAt(const FileHandle& file, std::uint64_t offset, const std::uint8_t* data, std::size_t size,
            std::size_t& written) {
  written = 0;
  return KeepingPosition(windows::Native(file), [&] {
    OVERLAPPED at = At(offset);
    DWORD n = 0;
    if (!::WriteFile(windows::Native(file), data, PieceOf(size), &n, &at)) return windows::LastErrno();
    written = n;
    return 0;
  });
}

int CutTo(const FileHandle& file, std::uint64_t size) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
  if (!::SetFileInformationByHandle(windows::Native(file), FileEndOfFileInfo, &end, sizeof end))
    return windows::LastErrno();
  return 0;
}

int SyncFile(const FileHandle& file) { return ::FlushFileBuffers(windows::Native(file)) ? 0 : windows::LastErrno(); }

// The allocation past the end is the file system's room ahead; an allocation smaller than the
// file would cut it, so a file that has the room already is left alone. A full disk says so;
// every other refusal is a file system that reserves nothing.
int ReserveRoom(const FileHandle& file, std::uint64_t size) {
  LARGE_INTEGER length{};
  if (!::GetFileSizeEx(windows::Native(file), &length)) return windows::LastErrno();
  if (size <= static_cast<std::uint64_t>(length.QuadPart)) return 0;
  FILE_ALLOCATION_INFO room{};
  room.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
  if (::SetFileInformationByHandle(windows::Native(file), FileAllocationInfo, &room, sizeof room)) return 0;
  const int e = windows::LastErrno();
  return e == ENOSPC ? e : EOPNOTSUPP;
}

// Windows has no file size limit of the process's.
int WithinSizeLimit(std::uint64_t) { return 0; }

}  // namespace scn
