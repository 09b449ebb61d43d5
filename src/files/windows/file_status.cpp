/*
 * Fills a FileStatus from a Windows handle. StatusOf takes a handle already open, StatusAt opens
 * the path just to read its attributes, and both end in StatusOfHandle. Pipes and character
 * devices get a kind and nothing more; a disk file also gets its identity, size, link count and
 * time.
 */
#include "files/file_status.h"

#include <cerrno>

#include "files/windows/native_handle.h"
#include "files/windows/system_error.h"
#include "files/windows/wide_text.h"

namespace scn {

namespace {

// From the FILETIME's 1601 to 1970, in its ticks of 100 ns.
constexpr std::int64_t kTicksTo1970 = 116444736000000000LL;
constexpr std::int64_t kTicksPerSecond = 10000000;

// The cast comes before the shift, as a 32-bit DWORD cannot be shifted by 32: high 1 and low 5
// give 4294967301.
std::uint64_t Joined(DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; }

FileKind KindOf(const BY_HANDLE_FILE_INFORMATION& info, bool link_itself) {
  // Tested before the directory attribute, because a link to a folder carries both.
  if (link_itself && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) return FileKind::kSymbolicLink;
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return FileKind::kDirectory;
  return FileKind::kRegular;
}

int StatusOfHandle(HANDLE handle, FileStatus& status, bool link_itself) {
  status = {};
  switch (::GetFileType(handle)) {
    case FILE_TYPE_PIPE:
      status.kind = FileKind::kFifo;
      return 0;
    case FILE_TYPE_CHAR:  // the console, NUL, a serial port
      status.kind = FileKind::kCharacterDevice;
      return 0;
    case FILE_TYPE_DISK:
      break;
    default:
      // An unknown type is also how GetFileType reports failure; the last error alone tells the
      // two apart.
      if (::GetLastError() != NO_ERROR) return windows::LastErrno();
      status.kind = FileKind::kOther;
      return 0;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(handle, &info)) return windows::LastErrno();
  const std::int64_t ticks =
      static_cast<std::int64_t>(Joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime)) -
      kTicksTo1970;
  status.kind = KindOf(info, link_itself);
  status.identity = {info.dwVolumeSerialNumber, Joined(info.nFileIndexHigh, info.nFileIndexLow)};
  status.size = Joined(info.nFileSizeHigh, info.nFileSizeLow);
  status.links = info.nNumberOfLinks;
  status.changed_seconds = ticks / kTicksPerSecond;
  // The ticks left over from whole seconds, 100 ns each: 25000003 ticks give 2 s and 500000300 ns.
  status.changed_nanoseconds = ticks % kTicksPerSecond * 100;
  status.look = {0, 0, info.dwFileAttributes};
  return 0;
}

}  // namespace

int StatusOf(const FileHandle& file, FileStatus& status) {
  return StatusOfHandle(windows::Native(file), status, false);
}

int StatusAt(const std::string& path, FileStatus& status, Links links) {
  const std::optional<std::wstring> name = windows::WideFromUtf8(path);
  if (!name) return EILSEQ;
  const bool link_itself = links == Links::kNotFollowed;
  // Without backup semantics a folder would not open; the reparse flag opens the link itself
  // instead of its target.
  const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (link_itself ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
  const FileHandle file = windows::Handle(::CreateFileW(name->c_str(), FILE_READ_ATTRIBUTES,
                                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                        nullptr, OPEN_EXISTING, flags, nullptr));
  if (!file.Open()) return windows::LastErrno();
  return StatusOfHandle(windows::Native(file), status, link_itself);
}

}  // namespace scn
