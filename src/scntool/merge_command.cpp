/*
 * Merges two changed copies of a scenario with their common base, or lists the conflicts an
 * earlier merge left. The action checks the number of files for the chosen mode, then goes to
 * ShowConflicts or RunMerge. RunMerge reads and tests all three sides before merging; a clean
 * result goes to the target, while conflicts go to Conflicted, which decides by mode what is
 * written. Under git the conflict list is kept in a report beside the scenario, which
 * ShowConflicts prints and a later clean merge removes.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>

#include "format/scenario_file.h"
#include "format/scenario_merge.h"
#include "format/text/printable_text.h"
#include "format/merge_conflict_text.h"
#include "scntool/cli_io.h"
#include "scntool/subcommand.h"

namespace scn::cli {

namespace {

// What `files` holds depends on the mode: one scenario for --conflicts, git's four names for
// --git, otherwise base, ours and theirs.
struct MergeOptions {
  std::vector<std::string> files;
  std::string output;
  bool git = false, conflicts = false;
};

// The report a conflicted merge leaves beside the scenario, for `--conflicts`.
std::string ReportPath(const std::string& scenario) { return scenario + ".conflicts"; }

// The three versions' names as messages give them: git's are names of its temporary files, so
// the scenario's own path stands for them there.
struct MergeNames {
  std::array<std::string, 3> files, shown;
  std::string target;  // where the merge goes
};

// RightFileCount must have passed, since three names are copied untested and a fourth is read for
// git. If that fourth is a.scn, messages show "a.scn (merge base)", "a.scn" and "a.scn (theirs)",
// while `files` keeps the names that are opened.
MergeNames NamesOf(const MergeOptions& o) {
  MergeNames n;
  std::copy_n(o.files.begin(), 3, n.files.begin());
  n.shown = n.files;
  if (o.git) n.shown = {o.files[3] + " (merge base)", o.files[3], o.files[3] + " (theirs)"};
  n.target = o.output.empty() ? n.files[kOurSide] : o.output;
  return n;
}

// Any count but 1 gets an s: "0 conflicts", "1 conflict", "2 conflicts".
std::string Counted(std::size_t n, const std::string& noun) {
  return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

int ShowConflicts(const std::string& scenario) {
  const std::string report = ReportPath(scenario);
  std::error_code error;
  if (!std::filesystem::exists(report, error)) return kExitClean;  // nothing left to settle
  const auto text = ReadInput(report);
  if (!text) return kExitTrouble;
  // The report is text this command wrote, but a file all the same: each line made printable.
  std::string lines;
  for (std::string_view rest = AsText(*text); !rest.empty();) {
    // The first min covers a last line without a newline, the second keeps the removal within the
    // text. For "ab\ncd" the first round takes "ab" and removes 3 characters, the next takes "cd"
    // and removes 2.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    lines += PrintableText(rest.substr(0, end)) + '\n';
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return WriteOutput("", lines) ? kExitFindings : kExitTrouble;
}

// Parses only as a test and drops the result; the merge itself works on the raw bytes.
bool IsScenario(const std::vector<std::uint8_t>& bytes, const std::string& shown) {
  return ParseOrReport(bytes, shown).has_value();
}

// Prints the conflicts first, then follows the mode: -o gets the merged bytes, --git gets a report
// file, and a plain merge writes nothing. Once those writes succeed the status is 1 in all three.
int Conflicted(const MergeOptions& o, const MergeNames& n, const ScenarioMerge& merge) {
  const std::string lines = ConflictLines(merge.conflicts);
  if (!WriteOutput("", lines)) return kExitTrouble;
  const std::string conflicts = Counted(merge.conflicts.size(), "conflict");
  if (!o.output.empty()) {
    if (!WriteOutput(o.output, merge.bytes)) return kExitTrouble;
    Report(o.output, "note",
           conflicts + "; written with the values of " + PrintableText(n.shown[kOurSide]) + " at them");
  } else if (o.git) {
    // The report is named after the scenario's own path, the fourth name, because
    // `files[kOurSide]` is one of git's temporary files and ShowConflicts is given the scenario.
    if (!WriteOutput(ReportPath(o.files[3]), lines)) return kExitTrouble;
    Report(n.shown[kOurSide], "note", conflicts + "; kept as it was, the conflicts listed in " +
                                          PrintableText(ReportPath(o.files[3])));
  } else {
    Report(n.shown[kOurSide], "note", conflicts + "; kept as it was");
  }
  return kExitFindings;
}

int RunMerge(const MergeOptions& o) {
  const MergeNames n = NamesOf(o);
  const bool in_place = o.output.empty();
  // Standard input cannot be written back to, so this is refused before any side is read.
  if (in_place && n.files[kOurSide] == "-") {
    Report(n.files[kOurSide], "error", "ours comes from standard input: name the file to write with -o");
    return kExitTrouble;
  }
  const auto base = ReadInput(n.files[kBaseSide]);
  // Read only once the base has been, so the one test below covers both.
  const auto theirs = base ? ReadInput(n.files[kTheirSide]) : std::nullopt;
  if (!theirs) return kExitTrouble;
  // Kept until the end of the merge, because WriteChanged needs what this read returned as well as
  // the new bytes.
  const FileToChange ours = ReadFileToChange(n.files[kOurSide], in_place);
  if (!ours.bytes) return kExitTrouble;
  // The test stops at the first side that is no scenario, so the later ones are not parsed.
  if (!IsScenario(*base, n.shown[kBaseSide]) || !IsScenario(*ours.bytes, n.shown[kOurSide]) ||
      !IsScenario(*theirs, n.shown[kTheirSide]))
    return kExitTrouble;

  const ScenarioMerge merge = MergeScenarios({*base, *ours.bytes, *theirs});
  if (!merge.conflicts.empty()) return Conflicted(o, n, merge);
  // Nothing to take leaves ours alone, its time stamp included.
  if (!(in_place && merge.bytes == *ours.bytes) && !WriteChanged(ours, n.target, merge.bytes)) return kExitTrouble;
  std::error_code ignored;  // a report that was never written
  // A report from an earlier merge would otherwise make --conflicts list conflicts that are
  // settled. It goes only after the result has been written.
  if (o.git) std::filesystem::remove(ReportPath(o.files[3]), ignored);
  Report(o.git ? n.shown[kOurSide] : n.target, "note",
         Counted(merge.changes_taken, "change") + " merged from " + PrintableText(n.shown[kTheirSide]));
  return kExitClean;
}

// The parser accepts one to four names because the right number depends on the flags. NamesOf and
// ShowConflicts index `files` without a test, so this has to run before them.
bool RightFileCount(const MergeOptions& o) {
  const std::size_t wanted = o.conflicts ? 1 : o.git ? 4 : 3;
  if (o.files.size() == wanted) return true;
  Report("scntool merge", "error",
         o.conflicts ? "--conflicts takes one scenario file"
         : o.git     ? "--git takes the four names git gives: %O %A %B %P"
                     : "takes three scenario files: BASE OURS THEIRS");
  return false;
}

}  // namespace

Action AttachMerge(CLI::App& command) {
  auto options = std::make_shared<MergeOptions>();
  command.add_option("FILES", options->files, "BASE OURS THEIRS: the common ancestor and the two sides")
      ->required()
      ->expected(1, 4);
  auto* output = command.add_option("-o,--output", options->output,
                                    "Write the merge here instead of over OURS (with conflicts too)");
  auto* git = command.add_flag("--git", options->git,
                               "As git's merge driver: FILES are %O %A %B %P, the result goes into %A and "
                               "the conflicts also into %P.conflicts");
  auto* conflicts = command.add_flag("--conflicts", options->conflicts,
                                     "Print the conflicts a merge left for this scenario (FILE.conflicts)");
  // Git's result has a fixed place, so -o has no meaning beside --git. Conflicted relies on this
  // when it tests for -o first and for --git second.
  git->excludes(output)->excludes(conflicts);
  conflicts->excludes(output);
  command.footer(
      "A three-way merge by field: a field one side changed takes that side's value, one both changed\n"
      "the same way takes it, one changed two ways is a conflict. Unit records are matched by position;\n"
      "the number of them and the bytes after them are one field each. Without conflicts the merge is\n"
      "written over OURS (or to -o). With conflicts each is printed as \"path: base -> ours | theirs\",\n"
      "OURS is left as it was (-o: written with OURS' values at the conflicts).\n"
      "Exit status: 0 merged, 1 conflicts (--conflicts: some are listed), 2 trouble, nothing written.");
  return [options]() {
    if (!RightFileCount(*options)) return kExitTrouble;
    return options->conflicts ? ShowConflicts(options->files[0]) : RunMerge(*options);
  };
}

}  // namespace scn::cli
