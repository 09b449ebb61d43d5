/*
 * Checks each named file and writes its findings while the check is still running. The checker
 * calls back for each finding, the printer formats it into the shared TextPieces, and Finish
 * closes the list after the last file. Two flags gathered over all files decide the exit status
 * once the output is done.
 */
#include <CLI/CLI.hpp>
#include <memory>

#include "scntool/cli_io.h"
#include "scntool/subcommand.h"
#include "format/text/json_string.h"
#include "interchange/check/scenario_check.h"
#include "format/text/printable_text.h"

namespace scn::cli {

namespace {

// The findings on standard output as they come: one line each, or the items of one JSON list
// (laid out as nlohmann-json's dump with an indent of 2 lays it out).
class FindingPrinter {
 public:
  FindingPrinter(bool json, TextPieces& out) : json_(json), out_(out) {}

  void Print(std::string_view shown_file, const Finding& f) {
    std::string& text = out_.Text();
    if (json_) {
      // The first finding opens the list and each later one brings its own leading comma, so no
      // finding has to know whether another follows.
      text += printed_ ? ",\n  {\n    \"file\": " : "[\n  {\n    \"file\": ";
      AppendJsonString(text, shown_file);
      text += ",\n    \"severity\": ";
      AppendJsonString(text, f.severity);
      text += ",\n    \"code\": ";
      AppendJsonString(text, f.code);
      text += ",\n    \"message\": ";
      AppendJsonString(text, f.message);
      text += "\n  }";
    } else {
      text.append(shown_file).append(": ").append(f.severity).append(": ").append(f.message);
      text.append(" [").append(f.code).append("]\n");
    }
    printed_ = true;
    out_.Written();
  }

  // Ends the list.
  void Finish() {
    // With no finding the opening bracket was never written, so the whole empty list is put out
    // here.
    if (json_) out_.Put(printed_ ? "\n]\n" : "[]\n");
  }

 private:
  bool json_, printed_ = false;
  TextPieces& out_;
};

}  // namespace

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
    // These live outside the callback because it returns nothing, and the status is worked out
    // after it.
    bool unreadable = false, found = false;
    const bool written = WriteOutputAsMade("", [&](TextPieces& out) {
      FindingPrinter printer(options->json, out);
      for (const std::string& file : options->files) {
        const std::string shown = PrintableText(file);
        const CheckReport report = CheckScenarioFile(file, [&](const Finding& f) { printer.Print(shown, f); });
        unreadable = unreadable || report.unreadable;
        found = found || report.findings > 0;
        // Once the output has stopped, further checks would have no reader. The remaining files
        // are left unread and the list is not closed.
        if (out.Stopped()) return;
      }
      printer.Finish();
    });
    // Failed output outranks everything, then an unreadable file outranks findings: one unreadable
    // file and one with findings give kExitTrouble.
    if (!written) return kExitTrouble;
    return unreadable ? kExitTrouble : found ? kExitFindings : kExitClean;
  };
}

}  // namespace scn::cli
