/*
 * Turns the arguments into a CommandLine without printing or exiting. CLI11 reports help, version
 * and mistakes by throwing, and each catch stores the text and an exit status for the caller. When
 * parsing succeeds exit_status stays empty, which tells the caller to start the editor.
 */
#include "scnedit/command_line.h"

#include <CLI/CLI.hpp>

#include "format/text/file_name_text.h"

#ifndef SCNEDIT_VERSION
#define SCNEDIT_VERSION "unknown"
#endif

namespace scn {

namespace {

constexpr int kUsageError = 2;
constexpr const char* kUsage = "Usage: scnedit [--no-mouse] [FILE]\n";

constexpr const char* kKeysInBrief =
    "Keys at the main menu:\n"
    "  F1 scenario data   F2 players   F3 hex map   F4 general map   F5 units\n"
    "  F6 help            F7 about     F8 load      F9 save          Esc end\n"
    "  Ctrl-Z undo        Ctrl-Y redo  (also in the hex map and unit editors)\n"
    "In every window Esc leaves and F10 accepts. Esc and F8 ask first when changes\n"
    "are not saved; on SIGHUP or SIGTERM they are kept in FILE.save.\n";

std::string Footer(const std::optional<std::string>& readme) {
  // The path goes through FileNameLine before it joins the help text. Without a README the
  // sentence simply ends after the manual page.
  const std::string more = readme ? " and in " + FileNameLine(*readme) : "";
  return std::string(kKeysInBrief) + "\nMore in the manual page scnedit(1)" + more + "\n";
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, const std::optional<std::string>& readme) {
  CommandLine line;
  CLI::App cli{"scnedit: a full-screen terminal editor for *.scn scenario files.", "scnedit"};
  cli.add_option("FILE", line.file, "the scenario file to load at start, as F8 would load it")
      ->type_name("");
  bool no_mouse = false;
  cli.add_flag("--no-mouse", no_mouse,
               "leave the mouse to the terminal (its own text selection and scrolling)");
  cli.set_version_flag("--version", std::string("scnedit ") + SCNEDIT_VERSION);
  cli.footer(Footer(readme));
  try {
    // The help and version exceptions derive from ParseError, so their handlers must stay ahead of
    // the general one, or --help would be answered as a usage error with status 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    line.out = cli.help();
    line.exit_status = 0;
  } catch (const CLI::CallForVersion& version) {
    line.out = std::string(version.what()) + "\n";
    line.exit_status = 0;
  } catch (const CLI::ParseError& error) {
    // An argument can hold any bytes; it reaches the terminal only through the glyph table.
    line.err = "scnedit: " + FileNameLine(error.what()) + "\n" + kUsage +
               "Try 'scnedit --help' for more.\n";
    line.exit_status = kUsageError;
  }
  // The flag is stated in the negative, so it is inverted here; without it the mouse stays on.
  line.mouse = !no_mouse;
  return line;
}

}  // namespace scn
