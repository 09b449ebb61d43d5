#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace scn::windows {

// File names are UTF-8 inside the program and UTF-16 at every call of the system: these two
// turn one into the other. Text that is not UTF-8 has no UTF-16 name: nothing.
std::optional<std::wstring> WideFromUtf8(std::string_view text);
// A UTF-16 half of a pair standing alone becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);

}  // namespace scn::windows
