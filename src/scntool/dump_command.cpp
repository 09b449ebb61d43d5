/*
 * Writes a scenario as text in one of two views, chosen by a flag. The JSON view needs a file that
 * loads as a scenario; the textconv view falls back to raw bytes when the file cannot be split
 * into parts. Both write through a callback given to WriteOutputAsMade.
 */
#include <CLI/CLI.hpp>
#include <memory>

#include "scntool/cli_io.h"
#include "scntool/subcommand.h"
#include "interchange/json/scenario_json.h"
#include "interchange/textconv/textconv_view.h"

namespace scn::cli {

namespace {

struct DumpOptions {
  std::string input, output;
  bool textconv = false;
};

// The view for git's diffs: a scenario's records, or the bytes of any other file; never an error
// for a file that can be read, so that no history stops at a cut or empty copy.
int WriteTextconvView(const DumpOptions& o) {
  const auto bytes = ReadInput(o.input);
  if (!bytes) return kExitTrouble;
  std::string why;
  // A failed split is no error here: `why` carries the reason into the raw view, and the status is
  // still 0 once the view is written.
  const auto parts = SplitScenario(*bytes, why);
  const bool written = WriteOutputAsMade(o.output, [&](TextPieces& out) {
    if (parts) TextconvView(*parts, out);
    else RawBytesView(*bytes, why, out);
  });
  return written ? kExitClean : kExitTrouble;
}

}  // namespace

Action AttachDump(CLI::App& command) {
  auto options = std::make_shared<DumpOptions>();
  command.add_option("FILE", options->input, "The scenario file (- for standard input)")->required();
  command.add_option("-o,--output", options->output, "Write the JSON here instead of standard output");
  command.add_flag("--textconv", options->textconv,
                   "Write the compact view for git diff instead: the fields that are not 0, one line a record");
  command.footer(
      "Every byte of the file is in the JSON: the header, the players, every hex cell, the general\n"
      "map record, every whole unit record present (at most 400) and the bytes after them as hex.\n"
      "--textconv shows every byte too, but only to be read: one line a record with its fields that\n"
      "are not 0, a line for each hex cell that holds anything, and for a file that is no scenario\n"
      "(cut short, empty) a line saying so and its bytes in hex, with status 0. As git's textconv\n"
      "(scntool-textconv is scntool dump --textconv): git config diff.scn.textconv scntool-textconv");
  return [options]() {
    // Tested before anything is read or written, so an output that names the input ends the run at
    // once.
    if (IsTheInput(options->output, options->input)) return kExitTrouble;
    // Has to come before LoadParts, whose failure ends the command: a cut or empty file must still
    // reach the raw view.
    if (options->textconv) return WriteTextconvView(*options);
    const auto loaded = LoadParts(options->input);
    if (!loaded) return kExitTrouble;
    const bool written =
        WriteOutputAsMade(options->output, [&](TextPieces& out) { DumpJson(loaded->parts, out); });
    return written ? kExitClean : kExitTrouble;
  };
}

}  // namespace scn::cli
