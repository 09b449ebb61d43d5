#pragma once
// The platform gives: nothing.
#include <string_view>

namespace scn {

// A file name against a mask of "*" (any run) and "?" (any one byte), ignoring letter case as
// the game's world does: "MAP01.SCN" matches "*.scn".
bool MatchesMask(std::string_view name, std::string_view mask);

}  // namespace scn
