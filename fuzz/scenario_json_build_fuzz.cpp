// Build from any JSON text: it must not crash, the one pass must agree with the tree pass, and
// whatever it accepts must dump back to the same values and build again to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "interchange/json_build_passes.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// The input's values as the dump writes them: hex digits in lowercase; names as the dump spells
// their bytes are compared through the bytes instead.
bool SameNumbers(const nlohmann::json& input, const nlohmann::json& dumped) {
  if (input.is_object()) {
    for (const auto& item : input.items())
      if (!dumped.contains(item.key()) || !SameNumbers(item.value(), dumped[item.key()])) return false;
    return true;
  }
  if (input.is_array()) {
    if (!dumped.is_array() || dumped.size() != input.size()) return false;
    for (std::size_t i = 0; i < input.size(); ++i)
      if (!SameNumbers(input[i], dumped[i])) return false;
    return true;
  }
  return !input.is_number() || input == dumped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace scn;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const BuildResult built = BuildFromJson(text, false);
  Require(built.bytes.has_value() == built.errors.empty());
  // Whichever pass built it, the result is the tree pass's, messages and their order included.
  const BuildResult tree = BuildFromJsonTree(text, false);
  Require(built.bytes == tree.bytes && built.errors == tree.errors && built.warnings == tree.warnings);
  if (!built.bytes) return 0;
  std::string error;
  const auto parts = SplitScenario(*built.bytes, error);
  Require(parts.has_value());
  const std::string dumped = DumpJson(*parts);
  const BuildResult again = BuildFromJson(dumped, false);
  Require(again.bytes && *again.bytes == *built.bytes);
  Require(SameNumbers(nlohmann::json::parse(text), nlohmann::json::parse(dumped)));
  return 0;
}
