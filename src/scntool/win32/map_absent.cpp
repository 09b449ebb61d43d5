// The Windows build has no map module: the picture library it draws with (cairo) is not built for
// Windows. The map subcommand is there all the same, to say so.
#include "scntool/cli_io.h"
#include "scntool/map_module_loader.h"
#include "scntool/subcommand.h"

namespace scn::cli {

std::string_view MapDrawingNote() {
  return "This Windows build draws no maps: the picture library is not built for Windows. "
         "scntool on Linux draws them.";
}

int DrawMapInModule(const MapOptions& options) {
  Report(options.input, "error", "no map drawn: this Windows build has no picture library; the other subcommands work");
  return kExitTrouble;
}

}  // namespace scn::cli
