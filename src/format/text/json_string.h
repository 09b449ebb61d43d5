#pragma once
#include <string>
#include <string_view>

namespace scn {

// `utf8` as a JSON string, quotes included, appended to `out`: the quote, the backslash and the
// control characters escaped as nlohmann-json writes them, everything else as it stands.
void AppendJsonString(std::string& out, std::string_view utf8);

}  // namespace scn
