#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/large_buffer.h"
#include "interchange/scenario_parts.h"
#include "interchange/text_pieces.h"

namespace scn {

// The mark of the layout below; a later layout gets another.
inline constexpr std::string_view kJsonFormat = "scn/1";

// The whole scenario as JSON: one line for the header, each player, each hex cell (with its
// column and row), the general map record and each unit, then the trailing bytes as hex.
// Byte for byte the same for the same file on any machine. Made a piece at a time.
void DumpJson(const ScenarioParts& parts, TextPieces& out);
std::string DumpJson(const ScenarioParts& parts);

// What a build makes of a JSON text: the file's bytes, or the errors that stop it; warnings
// name values the editor's forms would refuse.
struct BuildResult {
  std::optional<std::vector<std::uint8_t>> bytes;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};
// `strict`: values outside their form's range are errors too. The text is read in place, with
// no copy made: it is changed while it is read, and as it was again once this returns.
BuildResult BuildFromJson(LargeBuffer& json_text, bool strict);
BuildResult BuildFromJson(std::string_view json_text, bool strict);

}  // namespace scn
