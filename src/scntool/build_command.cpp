/*
 * Declares the arguments of a command that builds a scenario file from JSON, and returns the
 * action that carries it out. Attaching, parsing and running happen one after the other, and the
 * shared Options carry the values from one to the next.
 */
#include <CLI/CLI.hpp>
#include <memory>

#include "scntool/cli_io.h"
#include "scntool/subcommand.h"
#include "interchange/json/scenario_json.h"

namespace scn::cli {

Action AttachBuild(CLI::App& command) {
  struct Options {
    std::string input, output;
    bool strict = false;
  };
  // CLI11 keeps references into this object, and parsing comes after this function has returned.
  // The returned action holds a share of it, which keeps those references valid.
  auto options = std::make_shared<Options>();
  command.add_option("FILE", options->input, "The JSON, as dump writes it (- for standard input)")->required();
  command.add_option("-o,--output", options->output, "The scenario file to write")->required();
  command.add_flag("--strict", options->strict,
                   "Refuse values outside the range the editor's forms allow (else a warning)");
  command.footer(
      "A value its bytes cannot hold, a missing field, an unknown key or a wrong type is an error:\n"
      "nothing is written and the exit status is 2. The output file is written whole or left as it\n"
      "was, as the editor saves.");
  return [options]() {
    // Tested before anything is read, so a refused output costs no parsing.
    if (IsTheInput(options->output, options->input)) return kExitTrouble;
    auto json = ReadLargeInput(options->input);
    if (!json) return kExitTrouble;
    const BuildResult result = BuildFromJson(*json, options->strict);
    json.reset();  // not needed to write the file
    // Warnings and errors are capped separately and go out in one write, also when the build
    // succeeded.
    WriteReports(CappedReports(result.warnings, options->input, "warning") +
                 CappedReports(result.errors, options->input, "error"));
    if (!result.bytes) return kExitTrouble;
    return WriteOutput(options->output, *result.bytes) ? kExitClean : kExitTrouble;
  };
}

}  // namespace scn::cli
