#include <CLI/CLI.hpp>
#include <memory>

#include "scntool/cli_io.h"
#include "scntool/subcommand.h"
#include "interchange/scenario_json.h"

namespace scn::cli {

Action AttachDump(CLI::App& command) {
  struct Options {
    std::string input, output;
  };
  auto options = std::make_shared<Options>();
  command.add_option("FILE", options->input, "The scenario file (- for standard input)")->required();
  command.add_option("-o,--output", options->output, "Write the JSON here instead of standard output");
  command.footer(
      "Every byte of the file is in the JSON: the header, the players, every hex cell, the general\n"
      "map record, every whole unit record present (at most 400) and the bytes after them as hex.\n"
      "As a git textconv: git config diff.scn.textconv \"scntool dump\"");
  return [options]() {
    if (IsTheInput(options->output, options->input)) return kExitTrouble;
    const auto parts = LoadParts(options->input);
    if (!parts) return kExitTrouble;
    return WriteOutput(options->output, DumpJson(*parts)) ? kExitClean : kExitTrouble;
  };
}

}  // namespace scn::cli
