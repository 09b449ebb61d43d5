#include "files/new_file_place.h"

#include <cerrno>

#include "files/windows/folder_paths.h"
#include "files/windows/native_handle.h"
#include "files/windows/system_error.h"
#include "files/windows/wide_text.h"

namespace scn {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The folder part of a path, "\" or "/" ending it, made absolute: ReplaceFileW takes full paths.
int FullFolderOf(const std::string& target_path, std::string& folder) {
  const std::size_t slash = target_path.find_last_of("/\\");
  const std::string part = slash == std::string::npos ? "." : target_path.substr(0, slash + 1);
  const std::optional<std::wstring> wide = windows::WideFromUtf8(part);
  if (!wide) return EILSEQ;
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetFullPathNameW(wide->c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n == 0) return windows::LastErrno();
    if (n < full.size()) {
      full.resize(n);
      break;
    }
    full.resize(n);
  }
  if (full.back() != L'\\' && full.back() != L'/') full += L'\\';
  folder = windows::Utf8FromWide(full);
  return 0;
}

std::optional<std::wstring> In(const TargetFolder& folder, const std::string& name) {
  return windows::NameIn(folder.Path(), name);
}

// Whether another program has the file open and lets no one rename or remove it meanwhile.
// ReplaceFileW would fail on such a file only after a rename of its own, leaving a file of its
// naming behind; this is asked first.
bool HeldAgainstReplacing(const std::wstring& path) {
  HANDLE probe =
      ::CreateFileW(path.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_SHARING_VIOLATION;
  ::CloseHandle(probe);
  return false;
}

}  // namespace

TargetFolder::TargetFolder(const std::string& target_path) {
  if ((error_ = FullFolderOf(target_path, path_)) != 0) return;
  const std::optional<std::wstring> wide = windows::WideFromUtf8(path_);
  handle_ = windows::Handle(::CreateFileW(wide->c_str(), FILE_LIST_DIRECTORY, kShareAll, nullptr, OPEN_EXISTING,
                                          FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  error_ = handle_.Open() ? 0 : windows::LastErrno();
}

// Windows writes a folder's entries on its own; a folder handle cannot be flushed.
void TargetFolder::Sync() const {}

std::vector<std::string> TargetFolder::Names() const {
  std::vector<std::string> names;
  const std::optional<std::wstring> pattern = windows::NameIn(path_, "*");
  WIN32_FIND_DATAW found{};
  HANDLE search = pattern ? ::FindFirstFileExW(pattern->c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                               nullptr, FIND_FIRST_EX_LARGE_FETCH)
                          : INVALID_HANDLE_VALUE;
  if (search == INVALID_HANDLE_VALUE) return names;
  do names.push_back(windows::Utf8FromWide(found.cFileName));
  while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return names;
}

// Windows gives no file without a name.
int CreateUnnamed(const TargetFolder&, FileHandle&) { return EOPNOTSUPP; }

// While this handle is open, no other save can open the file alone, which is how it tells a
// stale temporary (IsStaleTemporary).
int CreateNamed(const TargetFolder& folder, const std::string& name, FileHandle& file) {
  const std::optional<std::wstring> path = In(folder, name);
  if (!path) return EILSEQ;
  HANDLE handle = ::CreateFileW(path->c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return windows::LastErrno();
  file = windows::Handle(handle);
  return 0;
}

int NameUnnamed(const TargetFolder&, const FileHandle&, const std::string&) { return EOPNOTSUPP; }

// ReplaceFileW takes the name while other programs have the old file open (a rename over an
// open file is refused), but only from a new file that nothing holds open, its own handle
// included: that is closed first.
int ReplaceName(const TargetFolder& folder, FileHandle& from_file, const std::string& from, const std::string& to) {
  const std::optional<std::wstring> source = In(folder, from), target = In(folder, to);
  if (!source || !target) return EILSEQ;
  if (const int e = from_file.Close()) return e;
  if (HeldAgainstReplacing(*target)) return EBUSY;
  if (::ReplaceFileW(target->c_str(), source->c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr))
    return 0;
  const DWORD error = ::GetLastError();
  // Without a backup name, this failure leaves the old file gone and the new one beside it.
  const bool target_gone = error == ERROR_FILE_NOT_FOUND || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT;
  if (target_gone && ::MoveFileExW(source->c_str(), target->c_str(), MOVEFILE_WRITE_THROUGH)) return 0;
  return windows::ErrnoOf(error);
}

int TakeFreeName(const TargetFolder& folder, const std::string& from, const std::string& to) {
  const std::optional<std::wstring> source = In(folder, from), target = In(folder, to);
  if (!source || !target) return EILSEQ;
  return ::MoveFileExW(source->c_str(), target->c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : windows::LastErrno();
}

int RemoveName(const TargetFolder& folder, const std::string& name) {
  const std::optional<std::wstring> path = In(folder, name);
  if (!path) return EILSEQ;
  return ::DeleteFileW(path->c_str()) ? 0 : windows::LastErrno();
}

// A temporary that no living save holds opens with no sharing at all.
bool IsStaleTemporary(const TargetFolder& folder, const std::string& name) {
  const std::optional<std::wstring> path = In(folder, name);
  if (!path) return false;
  const FileHandle file = windows::Handle(
      ::CreateFileW(path->c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  FileStatus status;
  return file.Open() && StatusOf(file, status) == 0 && status.kind == FileKind::kRegular;
}

// Windows keeps no owner or group a program gives; the attributes that tell how the file is kept
// (hidden, system, archive, not indexed) are given to the new file. ReplaceFileW keeps the old
// file's security as it is.
WriteFailure KeepLook(const FileHandle& file, const FileLook& replaced) {
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  FILE_BASIC_INFO basic{};
  basic.FileAttributes = (replaced.permissions & kKept) != 0 ? replaced.permissions & kKept : FILE_ATTRIBUTE_NORMAL;
  if (!::SetFileInformationByHandle(windows::Native(file), FileBasicInfo, &basic, sizeof basic))
    return {WriteStep::kPermissions, windows::LastErrno()};
  return {};
}

}  // namespace scn
