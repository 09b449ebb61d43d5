/*
 * Declares access to the table of subcommands that main registers.
 */
#pragma once
#include <span>

#include "scntool/subcommand.h"

namespace scn::cli {

std::span<const Subcommand> Subcommands();

}  // namespace scn::cli
