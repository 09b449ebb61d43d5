/*
 * Each direction calls the system twice: once to measure, once to fill a string of just that size.
 */
#include "files/windows/wide_text.h"

#include <windows.h>

namespace scn::windows {

std::optional<std::wstring> WideFromUtf8(std::string_view text) {
  // The system call fails on a length of 0, so an empty text would otherwise pass for invalid
  // UTF-8.
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int wide = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (wide <= 0) return std::nullopt;
  std::wstring out(static_cast<std::size_t>(wide), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, out.data(), wide);
  return out;
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int narrow = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  // A failed measuring gives 0, and so an empty string.
  std::string out(static_cast<std::size_t>(narrow > 0 ? narrow : 0), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), narrow, nullptr, nullptr);
  return out;
}

}  // namespace scn::windows
