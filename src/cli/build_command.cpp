/*
 * Turns JSON text into a scenario file. Attaching only declares the options and hands back an
 * action to run after parsing. That action reads the input, builds the whole file in memory,
 * reports warnings and errors together, and writes only if the build gave bytes.
 */
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/cli_io.h"
#include "cli/subcommand.h"
#include "interchange/file_input.h"
#include "interchange/scenario_json.h"

namespace scn::cli {

namespace {
constexpr std::size_t kMostReported = 20;
}

Action AttachBuild(CLI::App& command) {
  struct Options {
    std::string input, output;
    bool strict = false;
  };
  // Shared, because CLI11 fills these fields through references while parsing, after this function
  // has returned; the action's copy of the pointer keeps them alive.
  auto options = std::make_shared<Options>();
  command.add_option("FILE", options->input, "The JSON, as dump writes it (- for standard input)")->required();
  command.add_option("-o,--output", options->output, "The scenario file to write")->required();
  command.add_flag("--strict", options->strict,
                   "Refuse values outside the range the editor's forms allow (else a warning)");
  command.footer(
      "A value its bytes cannot hold, a missing field, an unknown key or a wrong type is an error:\n"
      "nothing is written and the exit status is 2. An existing output file is replaced whole or\n"
      "left as it was.");
  return [options]() {
    if (IsTheInput(options->output, options->input)) return kExitTrouble;
    std::string why;
    const auto text = ReadWholeFile(options->input, why);
    if (!text) {
      Report(options->input, "error", "cannot be read: " + why);
      return kExitTrouble;
    }
    const BuildResult result =
        BuildFromJson(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), options->strict);
    std::string lines;
    for (const std::string& w : result.warnings) lines += ReportLine(options->input, "warning", w);
    // Warnings are all listed, errors only up to the limit: 23 errors give 20 lines and then "3
    // more errors".
    for (std::size_t i = 0; i < result.errors.size() && i < kMostReported; ++i)
      lines += ReportLine(options->input, "error", result.errors[i]);
    if (result.errors.size() > kMostReported)
      lines += ReportLine(options->input, "error",
                          std::to_string(result.errors.size() - kMostReported) + " more errors");
    WriteReports(lines);
    // Warnings alone do not stop the write; only a result without bytes does.
    if (!result.bytes) return kExitTrouble;
    return WriteOutput(options->output, *result.bytes) ? kExitClean : kExitTrouble;
  };
}

}  // namespace scn::cli
