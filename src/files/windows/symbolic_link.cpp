#include <cerrno>

#include "files/locked_file.h"
#include "files/windows/native_handle.h"
#include "files/windows/system_error.h"
#include "files/windows/wide_text.h"

namespace scn {

namespace {

// GetFinalPathNameByHandleW's long forms, and what a program writes for them.
constexpr std::wstring_view kLongPrefix = L"\\\\?\\", kLongServer = L"\\\\?\\UNC\\";

std::wstring WithoutLongPrefix(std::wstring path) {
  if (path.starts_with(kLongServer)) return L"\\\\" + path.substr(kLongServer.size());
  if (path.starts_with(kLongPrefix)) return path.substr(kLongPrefix.size());
  return path;
}

}  // namespace

// The file the link ends at, as the system finds it: every link on its way followed at once.
int ReadSymbolicLink(const std::string& path, std::string& target) {
  const std::optional<std::wstring> name = windows::WideFromUtf8(path);
  if (!name) return EILSEQ;
  const FileHandle file = windows::Handle(::CreateFileW(name->c_str(), FILE_READ_ATTRIBUTES,
                                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.Open()) return windows::LastErrno();
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetFinalPathNameByHandleW(windows::Native(file), final.data(), static_cast<DWORD>(final.size()),
                                                FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n == 0) return windows::LastErrno();
    if (n < final.size()) {
      final.resize(n);
      break;
    }
    final.resize(n);
  }
  target = windows::Utf8FromWide(WithoutLongPrefix(std::move(final)));
  return 0;
}

}  // namespace scn
