#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>

#include "scntool/cli_io.h"
#include "scntool/subcommand.h"
#include "interchange/scenario_check.h"
#include "format/text/printable_text.h"

namespace scn::cli {

Action AttachCheck(CLI::App& command) {
  struct Options {
    std::vector<std::string> files;
    bool json = false;
  };
  auto options = std::make_shared<Options>();
  command.add_option("FILE", options->files, "The scenario files")->required();
  command.add_flag("--json", options->json, "Write the findings as one JSON list on standard output");
  command.footer(
      "Reads each file as the editor's load does and reports, one a line, \"FILE: error: ...\" or\n"
      "\"FILE: warning: ...\" with a stable code in brackets. Exit status: 0 nothing found, 1\n"
      "findings, 2 a file could not be read.");
  return [options]() {
    bool unreadable = false, found = false;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::string text;
    for (const std::string& file : options->files) {
      const CheckReport report = CheckScenarioFile(file);
      unreadable = unreadable || report.unreadable;
      const std::string shown = PrintableText(file);
      for (const Finding& f : report.findings) {
        found = true;
        if (options->json)
          list.push_back({{"file", shown}, {"severity", f.severity}, {"code", f.code}, {"message", f.message}});
        else
          text += shown + ": " + std::string(f.severity) + ": " + f.message + " [" + std::string(f.code) + "]\n";
      }
    }
    if (options->json) text = list.dump(2) + "\n";
    if (!WriteOutput("", text)) return kExitTrouble;
    return unreadable ? kExitTrouble : found ? kExitFindings : kExitClean;
  };
}

}  // namespace scn::cli
