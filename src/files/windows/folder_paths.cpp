/*
 * Joins in UTF-8, then converts; text that WideFromUtf8 refuses gives nullopt.
 */
#include "files/windows/folder_paths.h"

#include "files/windows/wide_text.h"

namespace scn::windows {

std::optional<std::wstring> NameIn(const std::string& folder, const std::string& name) {
  return WideFromUtf8(folder + name);
}

}  // namespace scn::windows
