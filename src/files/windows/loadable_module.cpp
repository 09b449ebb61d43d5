/*
 * Loads a module and finds one entry in it; the module stays loaded, since the returned address
 * lies inside it.
 */
#include "files/loadable_module.h"

#include <cerrno>
#include <windows.h>

#include "files/plain_reason.h"
#include "files/windows/system_error.h"
#include "files/windows/wide_text.h"

namespace scn {

void* ModuleEntry(const std::string& path, const char* entry, std::string& why) {
  const std::optional<std::wstring> name = windows::WideFromUtf8(path);
  HMODULE module = name ? ::LoadLibraryW(name->c_str()) : nullptr;
  FARPROC address = module ? ::GetProcAddress(module, entry) : nullptr;
  // A failed earlier step leaves `address` null, so one test covers them.
  if (address == nullptr) why = PlainReason(name ? windows::LastErrno() : EILSEQ);
  return reinterpret_cast<void*>(address);
}

}  // namespace scn
