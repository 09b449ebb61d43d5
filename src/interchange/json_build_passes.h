#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "interchange/scenario_json.h"

namespace scn {

// The keys of the top level, in the order dump writes them and the tree pass reads them.
inline constexpr std::array<std::string_view, 7> kTopKeys = {"format", "header",      "players", "hexmap",
                                                             "general_map", "units", "trailing"};

// The two ways BuildFromJson reads a text; it tries the first and falls back on the second.

// One pass over the text that stores each value as it arrives, without a tree. Nothing when
// the text holds anything that is no clean scenario (a syntax error, a missing or unknown
// key, a value that does not fit, and in `strict` a value outside its form's range): the tree
// pass then names every fault. Its warnings are the tree pass's, in the same order.
std::optional<BuildResult> BuildFromJsonInOnePass(std::string_view json_text, bool strict);

// The whole text read into a tree first, then walked field by field; it names every fault.
BuildResult BuildFromJsonTree(std::string_view json_text, bool strict);

}  // namespace scn
