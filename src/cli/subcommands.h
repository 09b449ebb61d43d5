/*
 * Gives the caller a read-only view of the subcommand table.
 */
#pragma once
#include <span>

#include "cli/subcommand.h"

namespace scn::cli {

std::span<const Subcommand> Subcommands();

}  // namespace scn::cli
