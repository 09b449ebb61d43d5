/*
 * Holds the table that ties each subcommand's name and help line to the function that declares its
 * options. The parser is built by walking this table, so the order of the rows is the order in
 * which subcommands are added.
 */
#include "scntool/subcommands.h"

namespace scn::cli {

// Each is defined in the file of its name.
Action AttachDump(CLI::App& command);
Action AttachBuild(CLI::App& command);
Action AttachDiff(CLI::App& command);
Action AttachMerge(CLI::App& command);
Action AttachCheck(CLI::App& command);
Action AttachFields(CLI::App& command);
Action AttachUnits(CLI::App& command);
Action AttachMap(CLI::App& command);

namespace {
// The attach functions are only declared above, so a row whose function is defined nowhere fails
// at link time.
constexpr Subcommand kSubcommands[] = {
    {"dump", "Write a scenario as JSON, every value of it, one line per record", AttachDump},
    {"build", "Make a scenario file from JSON written by dump (the exact inverse)", AttachBuild},
    {"diff", "Print the fields in which two scenarios differ, one line each", AttachDiff},
    {"merge", "Merge two scenarios changed from one base, field by field (also as git's merge driver)",
     AttachMerge},
    {"check", "Report what in scenario files would trouble a player or the editor", AttachCheck},
    {"fields", "Print the format reference: every record and field, as Markdown", AttachFields},
    {"units", "Write the units as a spreadsheet (CSV or JSON), or apply an edited one back", AttachUnits},
    {"map", "Draw the hex map as a PNG or SVG picture, with its marks and units", AttachMap},
};
}  // namespace

// The span views the static table, so it stays valid while the program runs.
std::span<const Subcommand> Subcommands() { return kSubcommands; }

}  // namespace scn::cli
