/*
 * Prints the text made by FormatReference to standard output; there are no options, so the action
 * captures nothing.
 */
#include <CLI/CLI.hpp>

#include "scntool/cli_io.h"
#include "scntool/subcommand.h"
#include "interchange/reference/format_reference.h"

namespace scn::cli {

Action AttachFields(CLI::App& command) {
  command.footer("The same tables the editor's forms, dump, build and check read.");
  return [] { return WriteOutput("", FormatReference()) ? kExitClean : kExitTrouble; };
}

}  // namespace scn::cli
