#include "files/loadable_module.h"

#include <dlfcn.h>

namespace scn {

void* ModuleEntry(const std::string& path, const char* entry, std::string& why) {
  // Bound as called: binding every symbol of a module's libraries first (cairo's twenty hold
  // 5,500) costs more than a short run; a module is linked with no symbol left undefined.
  void* handle = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  void* address = handle ? ::dlsym(handle, entry) : nullptr;
  if (!address) {
    const char* reason = ::dlerror();
    why = reason ? reason : "unknown";
  }
  return address;
}

}  // namespace scn
