#include "scnedit/scnedit_program.h"

#include <cstdio>
#include <optional>

#include "consoles/platform_console.h"
#include "consoles/stop_requested.h"
#include "document/unsaved_copy.h"
#include "editors/app.h"
#include "files/program_path.h"
#include "files/standard_output_status.h"
#include "format/text/printable_text.h"
#include "main_menu/command_loop.h"
#include "scnedit/command_line.h"
#include "scnedit/installed_readme.h"
#include "scnedit/stop_ending.h"
#include "screen/forms/form_engine.h"

namespace scn {

int RunScnedit(int argc, char** argv) {
  RememberProgramArgument(argc > 0 ? argv[0] : nullptr);
  const CommandLine line = ParseCommandLine(argc, argv, InstalledReadme());
  if (line.exit_status) {
    std::fputs(line.out.c_str(), stdout);
    std::fputs(line.err.c_str(), stderr);
    return StatusAfterStandardOutput("scnedit", *line.exit_status);
  }
  struct Stop {
    int signal;
    UnsavedCopy copy;
  };
  std::optional<Stop> stop;
  try {
    const std::unique_ptr<Console> console = OpenPlatformConsole(line.mouse);
    App app(*console);
    try {
      return RunProgram(app, line.file);
    } catch (const StopRequested& request) {
      // Still holding the console; a second request waits until the copy is whole and named.
      stop = Stop{request.signal, KeepUnsavedChanges(app.doc)};
    }
  } catch (const ConsoleUnavailable& e) {
    std::fprintf(stderr, "scnedit: %s\n", PrintableText(e.what(), Unprintable::kByteGlyphs).c_str());
    return 1;
  } catch (const FormSetupError&) {
    return FormSetupError::kExitCode;  // the error line has been shown and a key read
  }
  EndByStopSignal(stop->signal, stop->copy);  // the console has been given back
}

}  // namespace scn
