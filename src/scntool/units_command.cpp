/*
 * Writes a scenario's units as a CSV or JSON sheet, or applies an edited CSV sheet back to the
 * scenario. Applying checks the target, reads the sheet and then the scenario, and has
 * ApplyUnitSheet work out the new bytes in memory. The file is written only when no error was
 * found, so a sheet with a bad cell leaves the scenario as it was.
 */
#include <CLI/CLI.hpp>
#include <memory>

#include "files/file_presence.h"
#include "scntool/cli_io.h"
#include "scntool/subcommand.h"
#include "format/text/printable_text.h"
#include "interchange/sheet/unit_apply.h"
#include "interchange/sheet/unit_sheet.h"

namespace scn::cli {

namespace {

// An empty `apply` means export. An empty `output` means standard output for an export, but the
// input file when a sheet is applied.
struct UnitsOptions {
  std::string input, output, apply;
  bool csv = false, json = false;
};

std::string Counted(std::size_t n, const std::string& noun) {
  return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

int ExportSheet(const UnitsOptions& o) {
  if (IsTheInput(o.output, o.input)) return kExitTrouble;
  const auto read = ReadScenarioInput(o.input);
  if (!read) return kExitTrouble;
  const UnitSheet sheet = UnitSheetOf(read->parsed, read->file);
  // CSV is written unless --json was given, so --csv only spells out the default.
  const std::string text = o.json ? UnitSheetJson(sheet) : UnitSheetCsv(sheet);
  return WriteOutput(o.output, text) ? kExitClean : kExitTrouble;
}

void ReportIssues(const std::string& sheet, const std::vector<SheetIssue>& issues, std::size_t count,
                  std::string_view severity) {
  std::vector<std::string> lines;
  for (const SheetIssue& issue : issues)
    lines.push_back(ReportLine(sheet + ":" + std::to_string(issue.line), severity, PrintableText(issue.text)));
  WriteReports(CappedReportLines(lines, sheet, severity, count));
}

bool UsableTarget(const UnitsOptions& o, const std::string& target) {
  if (target == "-") {
    Report(o.input, "error", "the scenario comes from standard input: name the file to write with -o");
    return false;
  }
  // Standard input can be read through only once, so it cannot supply both.
  if (o.input == "-" && o.apply == "-") {
    Report(o.apply, "error", "the scenario and the sheet cannot both come from standard input");
    return false;
  }
  // A target that is the sheet itself is refused, since writing there would replace the edits with
  // a scenario.
  return !IsTheInput(target, o.apply);
}

int ApplySheet(const UnitsOptions& o) {
  const std::string target = o.output.empty() ? o.input : o.output;
  if (!UsableTarget(o, target)) return kExitTrouble;
  // Read before the scenario, so a sheet that cannot be read ends the run before the file to
  // change is opened.
  const auto sheet = ReadInput(o.apply);
  if (!sheet) return kExitTrouble;
  // An -o that names the input by another path still counts as in place: for a.scn, ./a.scn is the
  // same file. A scenario from standard input is never in place.
  const bool in_place = o.input != "-" && (o.output.empty() || NameOneFile(o.output, o.input));
  const FileToChange scenario = ReadFileToChange(o.input, in_place);
  if (!scenario.bytes) return kExitTrouble;
  const UnitEdits edits = ApplyUnitSheet(*scenario.bytes, AsText(*sheet));
  if (!edits.file_error.empty()) {
    ReportNoScenario(o.input, edits.file_error);
    return kExitTrouble;
  }
  // Warnings are reported even when errors follow, so one run shows both.
  ReportIssues(o.apply, edits.warnings, edits.warning_count, "warning");
  ReportIssues(o.apply, edits.errors, edits.error_count, "error");
  if (!edits.errors.empty()) {
    Report(target, "note", "nothing written");
    return kExitTrouble;
  }
  // An unchanged sheet leaves the file alone, its time stamp included.
  if (edits.values_changed == 0 && in_place) return kExitClean;
  // With another file as the target, zero changed values still reach this line, so the file asked
  // for is written.
  if (!WriteChanged(scenario, target, edits.bytes)) return kExitTrouble;
  Report(target, "note", Counted(edits.values_changed, "value") + " changed in " + Counted(edits.units_changed, "unit"));
  return kExitClean;
}

}  // namespace

Action AttachUnits(CLI::App& command) {
  auto options = std::make_shared<UnitsOptions>();
  command.add_option("FILE", options->input, "The scenario file")->required();
  auto* csv = command.add_flag("--csv", options->csv, "Write the units as CSV (the default)");
  auto* json = command.add_flag("--json", options->json, "Write the units as JSON, one unit object a line");
  csv->excludes(json);
  auto* apply = command.add_option("--apply", options->apply,
                                   "Write the cells of this CSV back into the units (- for standard input)");
  // A sheet to apply is read as CSV, so the flags that choose a format for writing have no meaning
  // beside it.
  apply->excludes(csv)->excludes(json);
  command.add_option("-o,--output", options->output,
                     "Write here instead of standard output (with --apply: instead of over FILE)");
  command.footer(
      "One row per unit record in file order, with a header row: index (as the unit editor counts),\n"
      "every field of the record, then in_use, x, y, player_name and country_name, which are worked\n"
      "out from the unit and never written back. CSV as RFC 4180: commas, CRLF line ends, quotes\n"
      "only where a cell needs them.\n"
      "--apply matches rows by index and writes the field columns present. A changed value must lie\n"
      "in the range the unit form allows; an unchanged one is kept as it is. Any error names the CSV\n"
      "line and column, writes nothing and exits with status 2. The scenario is written whole or\n"
      "left as it was, as the editor saves, its lock held from the read to the write.");
  return [options]() { return options->apply.empty() ? ExportSheet(*options) : ApplySheet(*options); };
}

}  // namespace scn::cli
