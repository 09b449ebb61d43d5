#include "scntool/map_module_loader.h"

#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <system_error>

#include "scntool/cli_io.h"
#include "scntool/subcommand.h"
#include "format/text/printable_text.h"

#ifndef SCNTOOL_MODULE_DIR
#define SCNTOOL_MODULE_DIR "../lib/scnedit"
#endif

namespace scn::cli {

namespace {

namespace fs = std::filesystem;

// Where the module is looked for, from the folder of the running program: where the package and
// `make install` put it, then the program's own folder, as in the build tree.
constexpr const char* kModuleFolders[] = {SCNTOOL_MODULE_DIR, "."};

fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : program.parent_path();
}

}  // namespace

int DrawMapInModule(const MapOptions& options) {
  const fs::path folder = ProgramFolder();
  const fs::path installed = (folder / kModuleFolders[0] / kMapModuleFileName).lexically_normal();
  for (const char* place : kModuleFolders) {
    const fs::path module = (folder / place / kMapModuleFileName).lexically_normal();
    std::error_code ec;
    if (folder.empty() || !fs::exists(module, ec)) continue;
    // Kept loaded until the end: the picture's libraries may leave handlers behind. Bound as
    // called: binding all 5,500 symbols of cairo's twenty libraries first costs 0.7 ms, and the
    // module was linked against them with no symbol left undefined.
    void* handle = ::dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = handle ? ::dlsym(handle, kMapModuleEntryName) : nullptr;
    if (!entry) {
      const char* why = ::dlerror();
      Report(module.string(), "error",
             std::string("the map's picture module cannot be loaded: ") + PrintableText(why ? why : "unknown"));
      return kExitTrouble;
    }
    return reinterpret_cast<MapModuleEntry>(entry)(SCNEDIT_VERSION, options);
  }
  Report(installed.string(), "error",
         "the map's picture module is not installed there; the other subcommands work without it");
  return kExitTrouble;
}

}  // namespace scn::cli
