#include <cstdio>
#include <optional>

#include "editors/app.h"
#include "document/unsaved_copy.h"
#include "files/standard_output_status.h"
#include "format/text/printable_text.h"
#include "scnedit/command_line.h"
#include "scnedit/installed_readme.h"
#include "main_menu/command_loop.h"
#include "scnedit/stop_ending.h"
#include "screen/forms/form_engine.h"
#include "consoles/terminal/ncurses_console.h"
#include "consoles/terminal/stop_request.h"

int main(int argc, char** argv) {
  const scn::CommandLine line = scn::ParseCommandLine(argc, argv, scn::InstalledReadme());
  if (line.exit_status) {
    std::fputs(line.out.c_str(), stdout);
    std::fputs(line.err.c_str(), stderr);
    return scn::StatusAfterStandardOutput("scnedit", *line.exit_status);
  }
  struct Stop {
    int signal;
    scn::UnsavedCopy copy;
  };
  std::optional<Stop> stop;
  try {
    scn::NcursesConsole console(line.mouse);
    scn::App app(console);
    try {
      return scn::RunProgram(app, line.file);
    } catch (const scn::StopRequested& request) {
      // Still holding the terminal; a second signal waits until the copy is whole and named.
      stop = Stop{request.signal, scn::KeepUnsavedChanges(app.doc)};
    }
  } catch (const scn::TerminalError& e) {
    std::fprintf(stderr, "scnedit: %s\n", scn::PrintableText(e.what(), scn::Unprintable::kByteGlyphs).c_str());
    return 1;
  } catch (const scn::FormSetupError&) {
    return scn::FormSetupError::kExitCode;  // the error line has been shown and a key read
  }
  scn::EndByStopSignal(stop->signal, stop->copy);  // the terminal has been given back
}
