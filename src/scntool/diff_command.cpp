/*
 * Compares two scenario files field by field: the action loads both, writes the differences and
 * turns their number into the exit status.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "scntool/cli_io.h"
#include "scntool/subcommand.h"
#include "interchange/diff/scenario_diff.h"

namespace scn::cli {

Action AttachDiff(CLI::App& command) {
  struct Options {
    std::string a, b;
  };
  // Shared with the returned action, because the parser fills these strings after this function
  // has returned.
  auto options = std::make_shared<Options>();
  command.add_option("A", options->a, "The old scenario file")->required();
  command.add_option("B", options->b, "The new scenario file")->required();
  command.footer(
      "One line per field that differs, as \"path: old -> new\" in the paths of dump.\n"
      "Exit status: 0 equal, 1 different, 2 trouble.");
  return [options]() {
    const auto a = LoadParts(options->a);
    const auto b = LoadParts(options->b);
    if (!a || !b) return kExitTrouble;
    // Three differing lines give status 1; a failed write gives 2 whatever the count.
    std::size_t lines = 0;
    if (!WriteOutputAsMade("", [&](TextPieces& out) { lines = DiffScenarios(a->parts, b->parts, out); }))
      return kExitTrouble;
    return lines == 0 ? kExitClean : kExitFindings;
  };
}

}  // namespace scn::cli
