#include "cli/subcommands.h"

namespace scn::cli {

// Each is defined in the file of its name.
Action AttachDump(CLI::App& command);
Action AttachBuild(CLI::App& command);

namespace {
constexpr Subcommand kSubcommands[] = {
    {"dump", "Write a scenario as JSON, every value of it, one line per record", AttachDump},
    {"build", "Make a scenario file from JSON written by dump (the exact inverse)", AttachBuild},
};
}  // namespace

std::span<const Subcommand> Subcommands() { return kSubcommands; }

}  // namespace scn::cli
