#include "scntool/map_module_loader.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "files/loadable_module.h"
#include "files/program_path.h"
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

fs::path ProgramFolder() { return fs::path(ProgramPath()).parent_path(); }

}  // namespace

std::string_view MapDrawingNote() { return {}; }

int DrawMapInModule(const MapOptions& options) {
  const fs::path folder = ProgramFolder();
  const fs::path installed = (folder / kModuleFolders[0] / kMapModuleFileName).lexically_normal();
  for (const char* place : kModuleFolders) {
    const fs::path module = (folder / place / kMapModuleFileName).lexically_normal();
    std::error_code ec;
    if (folder.empty() || !fs::exists(module, ec)) continue;
    // Kept loaded until the end: the picture's libraries may leave handlers behind.
    std::string why;
    void* entry = ModuleEntry(module.string(), kMapModuleEntryName, why);
    if (!entry) {
      Report(module.string(), "error", "the map's picture module cannot be loaded: " + PrintableText(why));
      return kExitTrouble;
    }
    return reinterpret_cast<MapModuleEntry>(entry)(SCNEDIT_VERSION, options);
  }
  Report(installed.string(), "error",
         "the map's picture module is not installed there; the other subcommands work without it");
  return kExitTrouble;
}

}  // namespace scn::cli
